/*
 * A vertical meter that fills a dark well from the bottom by the share Fill() computes from
 * position and range. The fill is green up to three quarters of the well's height and yellow above
 * that. Setters store the values and repaint; only Fill clamps.
 */
#include "platform/widgets/LevelBar.h"

#include "platform/widgets/ConsoleLook.h"

#include <QPainter>

#include <algorithm>
#include <utility>

LevelBar::LevelBar(QWidget* parent) : QWidget(parent) {}

void LevelBar::SetRange(int min, int max)
{
    // Reversed bounds are swapped, so max_ is never below min_.
    if (max < min)
        std::swap(min, max);
    min_ = min;
    max_ = max;
    update();
}

void LevelBar::SetPosition(int position)
{
    if (position_ == position)
        return;
    position_ = position;
    update();
}

double LevelBar::Fill() const
{
    // Equal bounds give a full bar only for a position above them, and an empty one otherwise.
    if (max_ == min_)
        return position_ > min_ ? 1.0 : 0.0;
    // In range 0..100, position 50 fills 0.5 and 150 is clamped to 1.
    return std::clamp(double(position_ - min_) / double(max_ - min_), 0.0, 1.0);
}

void LevelBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRectF well = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(QPen(consolelook::kEdge, 1));
    p.setBrush(consolelook::kFaceDark);
    p.drawRect(well);
    const double fill = Fill();
    if (fill <= 0.0)
        return;
    const QRectF inner = well.adjusted(2, 2, -2, -2);
    // With an inner height of 100 and fill 0.9, green covers the lowest 75 and yellow the next 15.
    const double top = inner.bottom() - inner.height() * fill;
    const double yellowFrom = inner.bottom() - inner.height() * 0.75;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x30, 0xD0, 0x50));
    p.drawRect(QRectF(inner.left(), std::max(top, yellowFrom), inner.width(), inner.bottom() - std::max(top, yellowFrom)));
    if (top < yellowFrom) {
        p.setBrush(QColor(0xF0, 0xD0, 0x30));
        p.drawRect(QRectF(inner.left(), top, inner.width(), yellowFrom - top));
    }
}
