#include "platform/widgets/MenuItem.h"

#include <QSignalBlocker>

MenuItem::MenuItem(QObject* parent) : QAction(parent)
{
    // triggered comes from the user (or trigger()); a check set from code only
    // emits toggled, which nothing here follows.
    connect(this, &QAction::triggered, this, [this] {
        // Qt flips a checkable action on its own; the check mark is the handler's.
        if (isChecked() != checked_) {
            const QSignalBlocker quiet(this);
            setChecked(checked_);
        }
        Click();
    });
}

void MenuItem::SetCaption(const QString& caption)
{
    setText(caption);
}

void MenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    const QSignalBlocker quiet(this);
    // Only a checked item draws an indicator, as the original's menus did.
    setCheckable(checked);
    setChecked(checked);
}

void MenuItem::Click()
{
    RunHandler(OnClick, this);
}
