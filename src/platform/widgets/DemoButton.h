#pragma once

#include "platform/widgets/ControlEvents.h"

#include <QPushButton>

// A plain push button; OnClick on the user's click or on Click from code.
class DemoButton : public QPushButton, public ControlMouse
{
    Q_OBJECT

public:
    explicit DemoButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void Click();

    TNotifyEvent OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
};
