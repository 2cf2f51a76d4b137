#pragma once

#include "platform/TColor.h"
#include "platform/widgets/ControlEvents.h"

#include <QPointF>
#include <QVector>
#include <QWidget>

#include <array>

class XYPlot;

// One trace of an XYPlot: points joined in the order added.
class XYPlotChannel
{
public:
    // Drops the oldest count points; more than the channel holds empties it.
    void DeletePoints(int count);
    void AddXY(double x, double y);
    void Clear();

    int Count() const { return static_cast<int>(points_.size()); }
    // The i-th point, or (0, 0) outside 0..Count()-1.
    QPointF Point(int index) const;
    const QVector<QPointF>& Points() const { return points_; }

    TColor Color = colors::clWhite;
    int TraceWidth = 1;
    Qt::PenStyle TraceStyle = Qt::SolidLine;
    bool MarkersVisible = false;
    int MarkerSize = 5;
    int MarkerPenWidth = 1;

private:
    friend class XYPlot;
    XYPlot* owner_ = nullptr;
    QVector<QPointF> points_;
};

// The dynamics transfer-curve plot: both axes fixed at -100..+20 dB, X
// labelled every 20 dB and Y every 10 dB in lime, with a grid. Channel 0 is
// the curve (white, solid, width 2); channel 1 the threshold marker (red-pink,
// dotted, width 5, markers of size 5). The user cannot zoom or scroll.
class XYPlot : public QWidget, public ControlMouse
{
    Q_OBJECT

public:
    static constexpr int kChannels = 2;
    static constexpr double kAxisMin = -100.0;
    static constexpr double kAxisMax = 20.0;

    explicit XYPlot(QWidget* parent = nullptr);

    // A channel index outside 0..kChannels-1 gets a spare channel that is
    // never drawn, so a bad index changes nothing on screen.
    XYPlotChannel& Channel(int index);
    const XYPlotChannel& Channel(int index) const;
    int ChannelCount() const { return kChannels; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::array<XYPlotChannel, kChannels> channels_;
    XYPlotChannel spare_;
};
