#pragma once

#include "platform/SlotGuard.h"
#include "platform/widgets/MouseShift.h"

#include <QObject>

#include <exception>
#include <functional>
#include <utility>

class QMouseEvent;
class QRect;

// Handler types shared by the controls, in the original's shapes.
using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseEvent = std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QObject* sender, TShiftState shift, int x, int y)>;

// Runs a form's handler if one is set. An exception it lets out stops here,
// reported, so it never unwinds through Qt's event delivery.
template <class Handler, class... Args>
void RunHandler(const Handler& handler, QObject* sender, Args&&... args) noexcept
{
    if (!handler)
        return;
    try {
        handler(sender, std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        ReportHandlerFailure(sender, e.what());
    } catch (...) {
        ReportHandlerFailure(sender, nullptr);
    }
}

// The Tag and the mouse events most controls carry. The control forwards its
// Qt mouse events here; the handlers see the press position in its own pixels.
class ControlMouse
{
public:
    int Tag = 0;

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

protected:
    void RaiseMouseDown(QObject* sender, const QMouseEvent* event) const;
    void RaiseMouseUp(QObject* sender, const QMouseEvent* event) const;
    void RaiseMouseMove(QObject* sender, const QMouseEvent* event) const;

    // A click is a left press and a left release inside the control.
    void NotePress(const QMouseEvent* event);
    bool IsClickRelease(const QRect& bounds, const QMouseEvent* event);

private:
    bool leftPressed_ = false;
};
