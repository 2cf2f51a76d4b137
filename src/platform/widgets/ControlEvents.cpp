#include "platform/widgets/ControlEvents.h"

#include <QMouseEvent>

void ControlMouse::RaiseMouseDown(QObject* sender, const QMouseEvent* event) const
{
    if (!OnMouseDown)
        return;
    const QPoint p = event->position().toPoint();
    OnMouseDown(sender, mouseButtonFromQt(event->button()), shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void ControlMouse::RaiseMouseUp(QObject* sender, const QMouseEvent* event) const
{
    if (!OnMouseUp)
        return;
    const QPoint p = event->position().toPoint();
    OnMouseUp(sender, mouseButtonFromQt(event->button()), shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void ControlMouse::RaiseMouseMove(QObject* sender, const QMouseEvent* event) const
{
    if (!OnMouseMove)
        return;
    const QPoint p = event->position().toPoint();
    OnMouseMove(sender, shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}
