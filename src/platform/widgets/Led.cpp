/*
 * A lamp widget painted with a gradient: an ellipse or a rounded rectangle, in the active or
 * inactive colour. A non-empty caption shrinks the lamp to the left and draws the text beside it.
 * When Switch is set, a click inside the widget toggles Active and then runs OnChangeUser.
 */
#include "platform/widgets/Led.h"

#include "platform/widgets/ColorConvert.h"
#include "platform/widgets/ConsoleLook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>

Led::Led(QWidget* parent) : QWidget(parent) {}

void Led::SetActive(bool active)
{
    // An unchanged state skips the repaint.
    if (active_ == active)
        return;
    active_ = active;
    update();
}

void Led::SetActiveColor(TColor color)
{
    activeColor_ = color;
    update();
}

void Led::SetInactiveColor(TColor color)
{
    inactiveColor_ = color;
    update();
}

void Led::SetShape(LedShape shape)
{
    shape_ = shape;
    update();
}

void Led::SetSwitch(bool isSwitch)
{
    switch_ = isSwitch;
    setCursor(isSwitch ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

void Led::SetCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

void Led::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = toQColor(active_ ? activeColor_ : inactiveColor_);
    QRectF lamp = QRectF(rect()).adjusted(1, 1, -1, -1);
    if (!caption_.isEmpty()) {
        // The lamp is capped at 14 px high. In a 20 px widget it gets a 14 px side, and a
        // rectangle gets 22.4 px of width.
        const double side = std::min(lamp.height(), 14.0);
        lamp = QRectF(lamp.left(), lamp.center().y() - side / 2, shape_ == LedShape::Round ? side : side * 1.6, side);
    }
    if (shape_ == LedShape::Round) {
        // A round lamp uses the largest centred square inside its rect.
        const double d = std::min(lamp.width(), lamp.height());
        lamp = QRectF(lamp.center().x() - d / 2, lamp.center().y() - d / 2, d, d);
        QRadialGradient g(lamp.center() - QPointF(d / 6, d / 6), d / 1.4);
        // An active lamp gets a stronger highlight than an inactive one of the same colour.
        g.setColorAt(0, active_ ? c.lighter(160) : c.lighter(120));
        g.setColorAt(1, c);
        p.setBrush(g);
        p.setPen(QPen(consolelook::kEdge, 1));
        p.drawEllipse(lamp);
    } else {
        QLinearGradient g(lamp.topLeft(), lamp.bottomLeft());
        g.setColorAt(0, active_ ? c.lighter(140) : c);
        g.setColorAt(1, c);
        p.setBrush(g);
        p.setPen(QPen(consolelook::kEdge, 1));
        p.drawRoundedRect(lamp, 2, 2);
    }
    if (!caption_.isEmpty()) {
        p.setPen(isEnabled() ? consolelook::kText : consolelook::kDisabledText);
        // The caption starts 4 px right of the lamp and is vertically centred in the whole widget.
        p.drawText(QRectF(lamp.right() + 4, 0, width() - lamp.right() - 4, height()), Qt::AlignVCenter | Qt::AlignLeft, caption_);
    }
}

void Led::mousePressEvent(QMouseEvent* event)
{
    NotePress(event);
    RaiseMouseDown(this, event);
}

void Led::mouseReleaseEvent(QMouseEvent* event)
{
    // The order is toggle, then OnChangeUser, then OnMouseUp. SetActive itself raises nothing.
    if (switch_ && IsClickRelease(rect(), event)) {
        SetActive(!active_);
        RunHandler(OnChangeUser, this);
    }
    RaiseMouseUp(this, event);
}
