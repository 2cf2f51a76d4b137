#include "platform/widgets/ControlEvents.h"

#include "platform/widgets/AppException.h"

#include <QDebug>
#include <QMouseEvent>

void ReportHandlerFailure(const QObject* sender, const char* what) noexcept
{
    try {
        qCritical().noquote() << "handler of" << (sender && !sender->objectName().isEmpty() ? sender->objectName() : QStringLiteral("a control")) << "failed:"
                              << (what ? what : "unknown exception");
        // Anything thrown that is not an exception shows with an empty message.
        application::HandleException(what != nullptr ? QString::fromLocal8Bit(what) : QString());
    } catch (...) {
    }
}

void ControlMouse::RaiseMouseDown(QObject* sender, const QMouseEvent* event) const
{
    if (!OnMouseDown)
        return;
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
    RunHandler(OnMouseMove, sender, shiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void ControlMouse::NotePress(const QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        leftPressed_ = true;
}

bool ControlMouse::IsClickRelease(const QRect& bounds, const QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return false;
    const bool click = leftPressed_ && bounds.contains(event->position().toPoint());
    leftPressed_ = false;
    return click;
}
