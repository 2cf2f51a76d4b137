/*
 * Draws a filled face, an optional gradient caption strip and an optional one-pixel border,
 * repainting after each setter. Mouse events go to the shared mouse handlers, with OnClick raised
 * before OnMouseUp.
 */
#include "platform/widgets/Panel.h"

#include "platform/widgets/ColorConvert.h"
#include "platform/widgets/ConsoleLook.h"

#include <QMouseEvent>
#include <QPainter>

Panel::Panel(QWidget* parent) : QFrame(parent)
{
    // The face fill covers every pixel, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Panel::SetColor(TColor color)
{
    color_ = color;
    update();
}

void Panel::SetCaptionColor(TColor color)
{
    captionColor_ = color;
    update();
}

void Panel::SetBorder(bool border)
{
    border_ = border;
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor face = toQColor(color_);
    p.fillRect(rect(), face);
    if (!caption_.isEmpty()) {
        // Header strip, a shade lighter than the face.
        const int h = fontMetrics().height() + 4;
        // With a 16-pixel font the strip is 20 pixels high, and the caption is centred vertically
        // in it.
        const QRect header(0, 0, width(), h);
        QLinearGradient g(header.topLeft(), header.bottomLeft());
        g.setColorAt(0, face.lighter(150));
        g.setColorAt(1, face.lighter(120));
        p.fillRect(header, g);
        p.setPen(isEnabled() ? toQColor(captionColor_) : consolelook::kDisabledText);
        // Six-pixel insets keep the caption off both edges.
        p.drawText(header.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, caption_);
    }
    if (border_) {
        p.setPen(consolelook::kEdge);
        // Shrunk by one so the right and bottom pen lines fall inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void Panel::mousePressEvent(QMouseEvent* event)
{
    NotePress(event);
    RaiseMouseDown(this, event);
}

void Panel::mouseMoveEvent(QMouseEvent* event)
{
    RaiseMouseMove(this, event);
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    if (IsClickRelease(rect(), event))
        RunHandler(OnClick, this);
    RaiseMouseUp(this, event);
}
