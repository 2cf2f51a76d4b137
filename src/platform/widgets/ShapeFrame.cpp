/*
 * Paints a filled rectangle with a one-pixel outline and lets every mouse event pass through to
 * the widgets beneath.
 */
#include "platform/widgets/ShapeFrame.h"

#include "platform/widgets/ColorConvert.h"

#include <QPainter>

ShapeFrame::ShapeFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeFrame::SetPenColor(TColor color)
{
    pen_ = color;
    update();
}

void ShapeFrame::SetBrushColor(TColor color)
{
    brush_ = color;
    update();
}

void ShapeFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(brush_));
    p.setPen(toQColor(pen_));
    // Shrunk by one so the outline's right and bottom edges stay inside.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
