/*
 * Plots a fixed set of point channels over the same kAxisMin..kAxisMax range on both axes: first
 * the grid, then the labels, then each channel's polyline and optional ring markers. Each channel
 * knows its owning plot, so adding or deleting points schedules a repaint. A channel index out of
 * range gets a spare channel that is never painted.
 */
#include "platform/widgets/XYPlot.h"

#include "platform/widgets/ColorConvert.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

void XYPlotChannel::DeletePoints(int count)
{
    // Counts outside 0..Count() are clamped: -3 removes nothing, and 50 on a 10-point channel
    // removes all ten, oldest first.
    const int n = std::clamp(count, 0, Count());
    points_.remove(0, n);
    if (owner_)
        owner_->update();
}

void XYPlotChannel::AddXY(double x, double y)
{
    points_.append(QPointF(x, y));
    if (owner_)
        owner_->update();
}

void XYPlotChannel::Clear()
{
    DeletePoints(Count());
}

QPointF XYPlotChannel::Point(int index) const
{
    // Out-of-range indexes read as (0, 0) instead of failing.
    return index >= 0 && index < Count() ? points_[index] : QPointF();
}

XYPlot::XYPlot(QWidget* parent) : QWidget(parent)
{
    for (XYPlotChannel& c : channels_)
        c.owner_ = this;
    // Channel 0 defaults to a solid white curve and channel 1 to a dotted trace with ring markers;
    // later channels paint over earlier ones.
    XYPlotChannel& curve = channels_[0];
    curve.Color = colors::clWhite;
    curve.TraceWidth = 2;
    curve.TraceStyle = Qt::SolidLine;
    XYPlotChannel& marker = channels_[1];
    marker.Color = 8421631; // red 255, green 128, blue 128
    marker.TraceWidth = 5;
    marker.TraceStyle = Qt::DotLine;
    marker.MarkersVisible = true;
    marker.MarkerSize = 5;
    marker.MarkerPenWidth = 3;
    setAttribute(Qt::WA_OpaquePaintEvent);
}

XYPlotChannel& XYPlot::Channel(int index)
{
    if (index < 0 || index >= kChannels)
        return spare_;
    return channels_[static_cast<std::size_t>(index)];
}

const XYPlotChannel& XYPlot::Channel(int index) const
{
    // Shares the non-const lookup, including its spare channel for bad indexes.
    return const_cast<XYPlot*>(this)->Channel(index);
}

void XYPlot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0x10, 0x12, 0x14));
    const QColor lime = toQColor(colors::clLime);
    const QFontMetrics fm(font());
    // Room for the Y labels on the left and the X labels below.
    const int left = fm.horizontalAdvance(QStringLiteral("-100")) + 8;
    // X labels sit clear of the lowest Y label, which centres on the axis.
    const int bottom = fm.height() * 3 / 2 + 4;
    // Both sizes floor at 1 pixel, so a widget smaller than its margins still gets a valid area.
    const QRectF area(left, 6, std::max(1, width() - left - 10), std::max(1, height() - bottom - 6));
    const double span = kAxisMax - kAxisMin;
    // A linear map: kAxisMin lands on the area's left or bottom edge, kAxisMax on its right or
    // top, and the midpoint on its centre; y grows upward.
    auto toScreen = [&](QPointF v) {
        return QPointF(area.left() + (v.x() - kAxisMin) / span * area.width(),
                       area.bottom() - (v.y() - kAxisMin) / span * area.height());
    };

    p.setPen(QPen(QColor(0x3A, 0x40, 0x48), 1, Qt::DotLine));
    // The 0.01 slack keeps the last step at kAxisMax despite rounding. Horizontal lines come every
    // 10 units, and vertical ones every 20 from kAxisMin.
    for (double v = kAxisMin; v <= kAxisMax + 0.01; v += 10) {
        const QPointF a = toScreen({v, v});
        p.drawLine(QPointF(area.left(), a.y()), QPointF(area.right(), a.y()));
        if (std::fmod(v - kAxisMin, 20.0) == 0)
            p.drawLine(QPointF(a.x(), area.top()), QPointF(a.x(), area.bottom()));
    }
    p.setPen(QPen(QColor(0x6A, 0x72, 0x7C), 1));
    p.drawRect(area);

    p.setPen(lime);
    for (double v = kAxisMin; v <= kAxisMax + 0.01; v += 10) {
        const QPointF a = toScreen({v, v});
        p.drawText(QRectF(0, a.y() - fm.height() / 2.0, left - 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter, QString::number(int(v)));
        if (std::fmod(v - kAxisMin, 20.0) == 0)
            p.drawText(QRectF(a.x() - 20, area.bottom() + fm.height() / 2.0 + 1, 40, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                       QString::number(int(v)));
    }

    p.setRenderHint(QPainter::Antialiasing);
    // Clipping 3 pixels past the area lets thick traces and markers at the edges show without
    // running into the labels.
    p.setClipRect(area.adjusted(-3, -3, 3, 3));
    for (const XYPlotChannel& c : channels_) {
        // A single point draws no line, only its marker when markers are on.
        if (c.points_.isEmpty())
            continue;
        const QColor colour = toQColor(c.Color);
        if (c.points_.size() > 1) {
            QPainterPath path(toScreen(c.points_.front()));
            for (int i = 1; i < c.points_.size(); ++i)
                path.lineTo(toScreen(c.points_[i]));
            p.setPen(QPen(colour, c.TraceWidth, c.TraceStyle, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
        if (c.MarkersVisible) {
            p.setPen(QPen(colour, c.MarkerPenWidth));
            p.setBrush(Qt::NoBrush);
            for (const QPointF& v : c.points_)
                p.drawEllipse(toScreen(v), c.MarkerSize, c.MarkerSize);
        }
    }
}

void XYPlot::mousePressEvent(QMouseEvent* event)
{
    // Only presses are passed on to the mouse handlers.
    RaiseMouseDown(this, event);
}
