#pragma once

#include "platform/widgets/ControlEvents.h"

#include <QAbstractButton>

// An on/off button with a lamp. A user's click toggles Active, then runs
// OnClick; SetActive from code raises nothing.
class PowerButton : public QAbstractButton, public ControlMouse
{
    Q_OBJECT

public:
    explicit PowerButton(QWidget* parent = nullptr);

    bool Active() const { return active_; }
    void SetActive(bool active);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    int HelpContext = 0;

    // Runs OnClick, leaving Active as it is.
    void Click();

    TNotifyEvent OnClick;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool active_ = false;
};
