// Response plot: band handles, read-outs, the fill under the selected band's
// curve, the text overlay and the marker line.
#include "controls/FftDrawPixels.h"
#include "controls/LMyFFTDrawBase.h"

#include "platform/widgets/ColorConvert.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

using fftdraw::truncPx;

namespace {

constexpr double kSplineTension = 0.5;

int pointsToPixels(int points) { return int(std::lround(points * 96.0 / 72.0)); }

void setFontPoints(QFont& font, int points)
{
    if (points > 0)
        font.setPixelSize(pointsToPixels(points));
}

// Cardinal spline through the points as cubic Bézier segments. Where the
// points run beside the page (x left of 0 or right of `width`, with a margin)
// the spline is replaced by one straight line: with X growing along the curve
// such a stretch never reaches into the page, so the filled pixels stay the same.
void addCardinalSpline(QPainterPath& path, const std::vector<QPointF>& all, double width)
{
    if (all.empty())
        return;
    // Points on whole pixels, several to a pixel where the curve is flat: a
    // repeated point only adds a loop smaller than a pixel to the spline.
    std::vector<QPointF> pts;
    pts.reserve(all.size());
    for (const QPointF& p : all)
        if (pts.empty() || p != pts.back())
            pts.push_back(p);
    path.moveTo(pts[0]);
    const std::size_t n = pts.size();
    const double k = kSplineTension / 3.0;
    constexpr double kMargin = 16;
    const auto side = [&](const QPointF& p) { return p.x() < -kMargin ? -1 : p.x() > width + kMargin ? 1 : 0; };
    bool lastWasBeside = false;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF& p0 = pts[i == 0 ? 0 : i - 1];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[i + 1];
        const QPointF& p3 = pts[i + 2 < n ? i + 2 : n - 1];
        const int s = side(p0);
        if (s != 0 && side(p1) == s && side(p2) == s && side(p3) == s) {
            if (lastWasBeside)
                path.setElementPositionAt(path.elementCount() - 1, p2.x(), p2.y());
            else
                path.lineTo(p2);
            lastWasBeside = true;
            continue;
        }
        lastWasBeside = false;
        path.cubicTo(p1 + (p2 - p0) * k, p2 - (p3 - p1) * k, p2);
    }
}

} // namespace

// ---------------------------------------------------------------- handles

void LMyFFTDrawBase::DrawBlock(double y, double x, TColor colour, int index, bool hidden, int shape)
{
    if (index < 0 || index >= kBlockCount)
        return;
    // A plot waiting for its first paint places every handle again when it
    // lays itself out there; laying it out now would only build its layers early.
    if (!FDrawAtPaint)
        SyncSize();
    FBlockX[index] = x;
    FBlockY[index] = y;
    FBlockColor[index] = colour;
    SetBlockPosition(ScreenX(x), ScreenY(y), index);
    FBlockShape[index] = shape;
    FBlockHidden[index] = hidden;
    FBlockPlaced[index] = true;
    MarkOverlaysStale();
}

void LMyFFTDrawBase::SetBlockPosition(double sx, double sy, int index)
{
    if (index >= 0 && index < kBlockCount)
        FBlockPos[index] = QPoint(truncPx(sx), truncPx(sy));
}

void LMyFFTDrawBase::SetBlockParameter(int index, double frequencyHz, double gain, double q, int type)
{
    if (index < 0 || index >= kBlockCount)
        return;
    FBlockFreq[index] = frequencyHz;
    FBlockGain[index] = gain;
    FBlockQ[index] = q;
    FBlockType[index] = type;
    MarkOverlaysStale();
}

QPoint LMyFFTDrawBase::GetBlockPos(int index) const
{
    return index >= 0 && index < kBlockCount ? FBlockPos[index] : QPoint();
}

bool LMyFFTDrawBase::BlockPlaced(int index) const
{
    return index >= 0 && index < kBlockCount && FBlockPlaced[std::size_t(index)] && !FBlockHidden[std::size_t(index)];
}

void LMyFFTDrawBase::PaintHandle(QPainter& p, double sx, double sy, TColor colour, int index, int shape, int penWidth)
{
    if (shape < 0 || shape > 3)
        return;
    TPaintPage& page = *FPlotPage;
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(toQColor(colour), penWidth));
    p.setBrush(QBrush(toQColor(page.BrushColor), Qt::CrossPattern));
    const QRect figure(QPoint(truncPx(sx - 3), truncPx(sy - 3)), QPoint(truncPx(sx + 3) - 1, truncPx(sy + 3) - 1));
    if (shape == 1)
        p.drawEllipse(figure);
    else
        p.drawRect(figure);
    p.setRenderHint(QPainter::Antialiasing, false);

    page.CanvasFontColor = colors::clWhite;
    if (shape <= 1) {
        setFontPoints(page.CanvasFont, 11);
        page.TextOut(p, truncPx(sx - 3), truncPx(sy - 23), QString::number(index + 1), false);
    } else {
        setFontPoints(page.CanvasFont, 8);
        page.TextOut(p, truncPx(sx - 8), truncPx(sy - 20), shape == 2 ? QStringLiteral("LPF") : QStringLiteral("HPF"),
                     false);
        setFontPoints(page.CanvasFont, FTextSize);
    }
}

void LMyFFTDrawBase::BlockPaint()
{
    QPainter p(&FPlotPage->Canvas());
    for (int i = 0; i < kBlockCount; ++i) {
        if (FBlockHidden[std::size_t(i)])
            continue;
        const double sx = ScreenX(FBlockX[i]);
        const double sy = ScreenY(FBlockY[i]);
        // A handle with its label and read-out lies within 80 pixels of its
        // centre; farther off the page nothing of it would show.
        if (sx < -80 || sy < -80 || sx > FPlotPage->Width() + 80 || sy > FPlotPage->Height() + 80)
            continue;
        PaintHandle(p, sx, sy, FBlockColor[i], i, FBlockShape[i], 5);
        if (FBlockShape[i] == 1 && FParameterDisplay && (FBlockX[i] != FParamX || FBlockY[i] != FParamGain)) {
            const double t = FBlockType[i];
            const int readoutType = t == 7 ? 5 : t == 17 ? 6 : int(std::trunc(t - 1));
            PaintReadout(p, FVariant.ShowParamLines(readoutType), FBlockGain[i], FBlockX[i], float(FBlockFreq[i]),
                         FBlockQ[i], colors::clWhite);
        }
    }
}

// ---------------------------------------------------------------- read-outs

void LMyFFTDrawBase::PaintReadout(QPainter& p, ReadoutLines lines, double gain, double x, float frequencyHz, double q,
                                  TColor colour)
{
    TPaintPage& page = *FPlotPage;
    const double sx = ScreenX(x);
    const double sy = ScreenY(gain);
    page.CanvasFontColor = colour;
    setFontPoints(page.CanvasFont, 8);
    std::vector<QString> texts;
    switch (lines) {
    case ReadoutLines::QFreqGain:
        texts = {plottext::qLine(q), plottext::frequencyLine(frequencyHz), plottext::gainLine(gain)};
        break;
    case ReadoutLines::Freq: texts = {plottext::frequencyLine(frequencyHz)}; break;
    case ReadoutLines::QFreq: texts = {plottext::qLine(q), plottext::frequencyLine(frequencyHz)}; break;
    case ReadoutLines::Nothing: break;
    }
    // Above the point for a cut or flat band, below it for a boost; a single
    // frequency line sits next to the point.
    const bool above = gain <= 0;
    int first = above ? -69 : 20;
    if (above && texts.size() == 1)
        first = -43;
    // Beside the page's edge the lines move in, so that a handle near it (a
    // low-pass at 20 kHz) still shows its read-out whole.
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, page.TextWidth(text));
    const int left = std::max(0, std::min(truncPx(sx - 20), page.Width() - widest));
    for (std::size_t i = 0; i < texts.size(); ++i)
        page.TextOut(p, left, truncPx(sy + first + 13 * int(i)), texts[i], true);
    setFontPoints(page.CanvasFont, FTextSize);
}

void LMyFFTDrawBase::ShowParam(int type, double gain, double x, float frequencyHz, double q, TColor colour)
{
    QPainter p(&FPlotPage->Canvas());
    PaintReadout(p, FVariant.ShowParamLines(type), gain, x, frequencyHz, q, colour);
    update(FPlotPage->PageRect);
}

void LMyFFTDrawBase::DrawParam(int type, double gain, double x, float frequencyHz, double q, TColor colour)
{
    FParamType = type;
    FParamGain = gain;
    FParamX = x;
    FParamFreq = frequencyHz;
    FParamQ = q;
    FParamColor = colour;
    MarkOverlaysStale();
}

void LMyFFTDrawBase::SetCurveDisplay(bool show)
{
    FCurveDisplay = show;
    MarkOverlaysStale();
}

void LMyFFTDrawBase::DrawCurveFill(int, const double* curve, int n)
{
    n = curve ? std::clamp(n, 0, kFillPoints) : 0;
    std::copy(curve, curve + n, FFillCurve.begin());
    MarkOverlaysStale();
}

std::vector<QPointF> LMyFFTDrawBase::FillPoints(const double* values, int n) const
{
    n = values ? std::clamp(n, 0, kFillPoints) : 0;
    const double w = FPlotPage->Width();
    const double h = FPlotPage->Height();
    std::vector<QPointF> pts(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        pts[std::size_t(i)] = QPointF(truncPx(w * (i - FXMin) / (FXMax - FXMin)),
                                      truncPx(h - h * (values[i] - FYMin) / (FYMax - FYMin)));
    return pts;
}

void LMyFFTDrawBase::AddClosingLines(QPainterPath& path) const
{
    const double x10 = ScreenX(10), x20000 = ScreenX(20000), y0 = ScreenY(0);
    const double yEdge = ScreenY(FParamGain >= 0 ? FYMax : FYMin);
    const double yBottom = ScreenY(FYMin);
    const auto line = [&](double xa, double ya, double xb, double yb) {
        path.lineTo(xa, ya);
        path.lineTo(xb, yb);
    };
    if (FParamType == 0) {
        line(x10, y0, x20000, y0);
    } else if (FParamType == 1) {
        line(x20000, y0, x10, y0);
        line(x10, y0, x10, yEdge);
    } else if (FParamType == 2) {
        line(x20000, yEdge, x20000, y0);
        line(x20000, y0, x10, y0);
    } else if (FParamType >= 3) {
        line(x20000, y0, x20000, yBottom);
        line(x20000, yBottom, x10, yBottom);
    }
}

QPainterPath LMyFFTDrawBase::FillPath(const double* values, int n) const
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const std::vector<QPointF> pts = FillPoints(values, n);
    if (pts.empty())
        return path;
    addCardinalSpline(path, pts, FPlotPage->Width());
    AddClosingLines(path);
    return path;
}

void LMyFFTDrawBase::PaintFill(QPainter& p, const double* values, int n)
{
    const QColor grey(128, 128, 128, 30);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    addCardinalSpline(path, FillPoints(values, n), FPlotPage->Width());
    if (path.isEmpty())
        return;
    // The outline follows the curve only; the closing lines are not stroked.
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen outlinePen(grey, 1.0);
    outlinePen.setCosmetic(true);
    p.strokePath(path, outlinePen);
    p.setRenderHint(QPainter::Antialiasing, false);
    AddClosingLines(path);
    p.fillPath(path, grey);
}

void LMyFFTDrawBase::CuveDisplayPaint()
{
    if (!FCurveDisplay)
        return;
    QPainter p(&FPlotPage->Canvas());
    PaintReadout(p, FVariant.SelectedLines(FParamType), FParamGain, FParamX, FParamFreq, FParamQ, FParamColor);
    PaintFill(p, FFillCurve.data(), kFillPoints);
}

// ---------------------------------------------------------------- text overlay and marker line

void LMyFFTDrawBase::DrawTextA(int x, int y, int size, TColor colour, const char* fontName, const char* text)
{
    FTextX = x;
    FTextY = y;
    FTextSize = size;
    FTextColor = colour;
    FTextFont = QString::fromUtf8(fontName ? fontName : "");
    FText = QString::fromUtf8(text ? text : "");
    MarkOverlaysStale();
}

void LMyFFTDrawBase::TextPaint()
{
    QPainter p(&FPlotPage->Canvas());
    TPaintPage& page = *FPlotPage;
    setFontPoints(page.CanvasFont, FTextSize);
    page.CanvasFontColor = FTextColor;
    // The face stays on the canvas: handle labels and read-outs use it from now on.
    if (!FTextFont.isEmpty())
        page.CanvasFont.setFamily(FTextFont);
    page.TextOut(p, FTextX, FTextY, FText, false);
}

void LMyFFTDrawBase::DrawLine(double x, TColor, bool dot)
{
    FLineX = x;
    FLineDot = dot;
    FLineShown = true;
    MarkOverlaysStale();
}

void LMyFFTDrawBase::LinePaint()
{
    QPainter p(&FPlotPage->Canvas());
    const double sx = ScreenX(FLineX);
    p.setPen(QPen(toQColor(colors::clRed), 1, Qt::DotLine));
    p.drawLine(truncPx(sx), 0, truncPx(sx), height() - 10 - 1);
    if (FLineDot) {
        const double sy = ScreenY(-3.0);
        p.setPen(QPen(toQColor(colors::clYellow), 1));
        p.setBrush(toQColor(FPlotPage->BrushColor));
        p.drawRect(QRect(QPoint(truncPx(sx - 4), truncPx(sy - 4)), QPoint(truncPx(sx + 4) - 1, truncPx(sy + 4) - 1)));
    }
}

void LMyFFTDrawBase::SetLineSize(int size)
{
    if (size != FLineSize)
        FLineSize = size;
}
