/*
 * Turns Qt mouse events into the form's mouse handlers and tracks left presses so a release can be
 * judged a click. Each Raise method returns at once when its handler is unset. NotePress must see
 * every press for IsClickRelease to report a click.
 */
#include "platform/widgets/ControlEvents.h"

#include <QMouseEvent>

void ControlMouse::RaiseMouseDown(QObject* sender, const QMouseEvent* event) const
{
    if (!OnMouseDown)
        return;
    // The position is in the control's own pixels, rounded to whole numbers.
    const QPoint p = event->position().toPoint();
    RunHandler(OnMouseDown, sender, mouseButtonFromQt(event->button()), shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void ControlMouse::RaiseMouseUp(QObject* sender, const QMouseEvent* event) const
{
    if (!OnMouseUp)
        return;
    const QPoint p = event->position().toPoint();
    RunHandler(OnMouseUp, sender, mouseButtonFromQt(event->button()), shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void ControlMouse::RaiseMouseMove(QObject* sender, const QMouseEvent* event) const
{
    if (!OnMouseMove)
        return;
    const QPoint p = event->position().toPoint();
    // A move carries no single button; the held buttons go into the shift state.
    RunHandler(OnMouseMove, sender, shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void ControlMouse::NotePress(const QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
}

bool ControlMouse::IsClickRelease(const QRect& bounds, const QMouseEvent* event)
{
    // A release of another button leaves the pressed flag untouched.
    if (event->button() != Qt::LeftButton)
        return false;
    const bool click = leftPressed_ && bounds.contains(event->position().toPoint());
    // Cleared on every left release, inside or outside, so a later release without a new press is
    // no click.
    leftPressed_ = false;
    return click;
}
