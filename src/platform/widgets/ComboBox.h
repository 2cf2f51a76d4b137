#pragma once

#include "platform/widgets/DropDownList.h"

// The strips' pick list: ItemIndex from code is silent, OnChange follows the
// user, and OnMouseWheel may mark the wheel handled so it cannot move the
// selection (DropDownList does all three).
class ComboBox : public DropDownList
{
    Q_OBJECT

public:
    explicit ComboBox(QWidget* parent = nullptr);

    QStringList Items() const;
    int ItemCount() const { return count(); }
};
