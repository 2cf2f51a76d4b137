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
    OnPaint(this);
    canvas_ = nullptr;
}

void PaintBox::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    RaiseMouseDown(this, event);
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        pressed_ = false;
    if (click && OnClick)
        OnClick(this);
    RaiseMouseUp(this, event);
}

void PaintBox::mouseMoveEvent(QMouseEvent* event)
{
    RaiseMouseMove(this, event);
}
