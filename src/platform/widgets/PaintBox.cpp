/*
 * A drawing surface that hands its owner a live painter during each paint, and passes presses,
 * moves and qualifying releases to the mouse handlers.
 */
#include "platform/widgets/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::paintEvent(QPaintEvent*)
{
    if (!OnPaint)
        return;
    QPainter p(this);
    canvas_ = &p;
    RunHandler(OnPaint, this);
    // Cleared so Canvas() is null once the stack painter is gone.
    canvas_ = nullptr;
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    NotePress(event);
    RaiseMouseDown(this, event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsClickRelease(rect(), event))
        RunHandler(OnClick, this);
    RaiseMouseUp(this, event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    RaiseMouseMove(this, event);
}
