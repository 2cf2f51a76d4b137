#include "platform/widgets/ComboBox.h"

ComboBox::ComboBox(QWidget* parent) : DropDownList(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

QStringList ComboBox::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i)
        items << itemText(i);
    return items;
}
