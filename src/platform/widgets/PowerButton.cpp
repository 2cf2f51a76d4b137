/*
 * A button that draws its own key face and a lamp, with an optional caption beside the lamp. The
 * clicked signal toggles the state and then runs OnClick, so the handler already sees the new
 * Active value.
 */
#include "platform/widgets/PowerButton.h"

#include "platform/widgets/ConsoleLook.h"

#include <QPainter>

PowerButton::PowerButton(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] {
        SetActive(!active_);
        Click();
    });
}

void PowerButton::SetActive(bool active)
{
    // An unchanged state skips the repaint.
    if (active_ == active)
        return;
    active_ = active;
    update();
}

void PowerButton::SetCaption(const QString& caption)
{
    setText(caption);
}

void PowerButton::Click()
{
    RunHandler(OnClick, this);
}

QSize PowerButton::sizeHint() const
{
    return {40, 22};
}

void PowerButton::paintEvent(QPaintEvent*)
{
    using namespace consolelook;
    QPainter p(this);
    drawKey(p, QRectF(rect()), isDown(), underMouse(), isEnabled());
    p.setRenderHint(QPainter::Antialiasing);
    // The lamp: lit green when on, a dark well when off.
    const bool captioned = !text().isEmpty();
    // The lamp diameter is the height less 8, kept between 4 and 8: a 22-pixel button gets 8, a
    // 10-pixel one gets 4.
    double d = std::max(4.0, std::min(height() - 8.0, 8.0));
    double margin = 4;
    // Narrow captioned buttons (the compare toggles) give the caption the room.
    if (captioned && fontMetrics().horizontalAdvance(text()) > width() - d - 2 * margin - 1) {
        d = std::min(d, 5.0);
        margin = 2;
    }
    const QPointF centre = captioned ? QPointF(margin + d / 2, height() / 2.0) : QRectF(rect()).center();
    const QColor lit(0x4C, 0xE0, 0x5A);
    p.setPen(QPen(active_ ? lit.darker(140) : kEdge, 1));
    p.setBrush(active_ ? lit : kFaceDark.darker(140));
    p.drawEllipse(centre, d / 2, d / 2);
    if (captioned) {
        p.setPen(isEnabled() ? kText : kDisabledText);
        // Caption room begins just past the lamp: 4 + 8 + 4 - 1 = 15 pixels in with the default
        // sizes.
        const QRect room = rect().adjusted(int(margin + d + margin - 1), 0, -1, 0);
        p.drawText(room, Qt::AlignCenter, text());
    }
}
