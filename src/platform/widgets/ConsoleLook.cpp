/*
 * Draws the key face the console buttons share: a rounded rectangle with a top-to-bottom gradient,
 * accent-coloured when pressed and dimmed when disabled.
 */
#include "platform/widgets/ConsoleLook.h"

#include <QLinearGradient>
#include <QPainter>

namespace consolelook {

void drawKey(QPainter& p, const QRectF& r, bool down, bool hover, bool enabled, const QColor& accent)
{
    // save and restore leave the caller's pen, brush and hints as they were.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Inset half a pixel so the one-pixel antialiased edge lands on whole pixels.
    const QRectF body = r.adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient g(body.topLeft(), body.bottomLeft());
    if (down) {
        g.setColorAt(0, accent.darker(170));
        g.setColorAt(1, accent.darker(120));
    } else {
        // Hover lightens only an enabled key that is not pressed.
        const QColor top = hover && enabled ? kFaceLight.lighter(115) : kFaceLight;
        g.setColorAt(0, top);
        g.setColorAt(1, kFaceDark);
    }
    p.setBrush(g);
    p.setPen(QPen(down ? accent : kEdge, 1));
    p.drawRoundedRect(body, 3, 3);
    if (!enabled)
        p.fillRect(body, QColor(0, 0, 0, 90));
    p.restore();
}

} // namespace consolelook
