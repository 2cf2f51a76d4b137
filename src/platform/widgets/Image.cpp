#include "platform/widgets/Image.h"

#include <QMouseEvent>
#include <QPainter>

Image::Image(QWidget* parent) : QWidget(parent) {}

void Image::SetPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void Image::SetStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void Image::SetCenter(bool center)
{
    center_ = center;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) {
        p.drawPixmap(rect(), picture_);
        return;
    }
    const QSize size = picture_.deviceIndependentSize().toSize();
    const QPoint at = center_ ? QPoint((width() - size.width()) / 2, (height() - size.height()) / 2) : QPoint(0, 0);
    p.drawPixmap(QRect(at, size), picture_);
}

void Image::mousePressEvent(QMouseEvent* event)
{
    NotePress(event);
    RaiseMouseDown(this, event);
}

void Image::mouseMoveEvent(QMouseEvent* event)
{
    RaiseMouseMove(this, event);
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsClickRelease(rect(), event))
        RunHandler(OnClick, this);
    RaiseMouseUp(this, event);
}
