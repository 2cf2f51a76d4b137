/*
 * Extends the plain frame with a clear-brush option and a pen width. The default case falls back
 * to the base drawing.
 */
#include "platform/widgets/Shape.h"

#include "platform/widgets/ColorConvert.h"

#include <QPainter>

Shape::Shape(QWidget* parent) : ShapeFrame(parent) {}

void Shape::SetBrushClear(bool clear)
{
    brushClear_ = clear;
    update();
}

void Shape::SetPenWidth(int width)
{
    // Negative widths become 0, which draws no outline.
    penWidth_ = std::max(0, width);
    update();
}

void Shape::paintEvent(QPaintEvent* event)
{
    if (!brushClear_ && penWidth_ == 1) {
        ShapeFrame::paintEvent(event);
        return;
    }
    QPainter p(this);
    if (!brushClear_)
        p.fillRect(rect(), toQColor(BrushColor()));
    if (penWidth_ > 0) {
        // The pen lies inside the bounds, as the original drew it.
        const int w = penWidth_;
        QPen pen(toQColor(PenColor()), w);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // Insetting by half the width keeps the whole stroke inside: a 4-pixel pen is centred 2
        // pixels in.
        const qreal half = w / 2.0;
        p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
    }
}
