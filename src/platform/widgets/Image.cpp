/*
 * A widget that draws a pixmap, either stretched to its rect or at its logical size, in the corner
 * or centred. The pixmap can come from a maker that Picture() runs once, on first draw or request,
 * and then drops. A click is reported when the release falls inside the widget.
 */
#include "platform/widgets/Image.h"

#include <QMouseEvent>
#include <QPainter>

Image::Image(QWidget* parent) : QWidget(parent) {}

const QPixmap& Image::Picture() const
{
    if (maker_) {
        // The maker is cleared after one use, so later calls return the cached pixmap.
        picture_ = maker_();
        maker_ = nullptr;
    }
    return picture_;
}

void Image::SetPicture(const QPixmap& picture)
{
    maker_ = nullptr;
    picture_ = picture;
    update();
}

void Image::SetPictureMaker(std::function<QPixmap()> maker)
{
    picture_ = QPixmap();
    maker_ = std::move(maker);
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
    // This call builds a deferred picture, so the direct uses of picture_ below see it.
    if (Picture().isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) {
        p.drawPixmap(rect(), picture_);
        return;
    }
    // The logical size divides by the device pixel ratio, so a high-DPI pixmap is not drawn
    // oversized.
    const QSize size = picture_.deviceIndependentSize().toSize();
    // A 60-wide picture in a 100-wide widget starts at x = 20. A larger picture gets a negative
    // offset and is cropped evenly on both sides.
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
