#pragma once

#include "platform/widgets/MouseShift.h"

#include <QObject>

#include <functional>

class QMouseEvent;
class QRect;

// Handler types shared by the controls, in the original's shapes.
using TNotifyEvent = std::function<void(QObject* sender)>;
using TMouseEvent = std::function<void(QObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(QObject* sender, TShiftState shift, int x, int y)>;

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
