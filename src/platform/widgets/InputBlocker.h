#pragma once

#include <QObject>

// While it lives, the application's windows take no user input: mouse,
// wheel, keys, shortcuts, context menus, touch, tablet and drops are dropped
// before any widget sees them. Nothing is disabled, so every window keeps its
// look and goes on painting; timers and replies are served as before.
class InputBlocker final : public QObject
{
public:
    InputBlocker();
    ~InputBlocker() override;
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether an event of this kind is the user's input.
    static bool IsUserInput(const QEvent& event);
};
