#pragma once

#include "platform/widgets/ControlEvents.h"

#include <QAction>

// A menu command. OnClick runs when the user triggers it (or on Click from
// code); SetChecked only shows or hides the check mark and raises nothing,
// and a trigger never flips it by itself: the handler decides.
class MenuItem : public QAction
{
    Q_OBJECT

public:
    explicit MenuItem(QObject* parent = nullptr);

    int Tag = 0;

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Visible() const { return isVisible(); }
    void SetVisible(bool visible) { setVisible(visible); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

    void Click();

    TNotifyEvent OnClick;

private:
    bool checked_ = false;
};
