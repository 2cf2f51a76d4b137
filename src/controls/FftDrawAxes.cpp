// Response plot: frame and zero lines, grid, ticks, axis labels and titles.
#include "controls/FftDrawPixels.h"
#include "controls/LMyFFTDrawBase.h"

#include "platform/widgets/ColorConvert.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

using fftdraw::truncPx;

namespace {

// log10 of the label frequencies, in the order they are written.
constexpr std::array<double, 10> XLabelFrequencyLogs = {1.301029996, 2.0,         3.0,         4.0,
                                                        4.301029996, 1.698970004, 2.301029996, 2.698970004,
                                                        3.301029996, 3.698970004};

// Decades of a log axis that can hold a visible line: doubles end near 1e±308.
constexpr int kMinDecade = -330;
constexpr int kMaxDecade = 330;
// Above this many lines the sub-decade lines of a log grid are left out; they
// would lie closer together than pixels.
constexpr long kMaxLogGridLines = 20000;

// Values of a log grid: each decade line and the `count` lines inside it.
std::vector<double> logGridValues(double logMin, double logMax, int count)
{
    std::vector<double> out;
    // Non-finite limits give an empty list; without this early return, the floor or ceil of an
    // infinity or NaN would be converted to int below.
    if (!std::isfinite(logMin) || !std::isfinite(logMax))
        return out;
    // Clamping to the decade range before the int conversion keeps it defined for huge limits: a
    // logMin of 1e20 becomes 330, not an overflowing int.
    const int first = int(std::clamp(std::floor(logMin), double(kMinDecade), double(kMaxDecade)));
    const int last = int(std::clamp(std::ceil(logMax), double(kMinDecade), double(kMaxDecade)));
    // The product is taken as long so a large count cannot overflow. For example, first 1, last 5
    // and count 8 give 4 * 9 = 36 lines, well under the limit, so sub-lines are kept.
    const bool subLines = long(last - first) * (count + 1) <= kMaxLogGridLines;
    // Values are linear, not logs. The loop stops before the decade at or above logMax. For logMin
    // 1.3 and logMax 4.3, k runs 1 to 4, giving 10, 100, 1000 and 10000, each followed by its
    // sub-lines.
    for (int k = first; k < logMax && k <= last; ++k) {
        const double base = std::pow(10.0, k);
        out.push_back(base);
        if (!subLines)
            continue;
        // The sub-lines split each decade evenly in linear steps. With count 8 the step is (100 -
        // 10) / 9 = 10, so base 10 adds 20, 30 and so on up to 90.
        const double next = std::pow(10.0, k + 1);
        for (int i = 1; i <= count; ++i)
            out.push_back(base + i * (next - base) / (count + 1));
    }
    return out;
}

// A line as the platform canvas draws it: the end point itself is left out.
void lineTo(QPainter& p, int x1, int y1, int x2, int y2)
{
    // A zero-length line paints nothing.
    if (x1 == x2 && y1 == y2)
        return;
    // Horizontal and vertical lines are shortened by one pixel toward their start, so the end
    // point is not painted; diagonal lines are passed on unchanged.
    if (x1 == x2)
        p.drawLine(x1, y1, x2, y2 > y1 ? y2 - 1 : y2 + 1);
    else if (y1 == y2)
        p.drawLine(x1, y1, x2 > x1 ? x2 - 1 : x2 + 1, y2);
    else
        p.drawLine(x1, y1, x2, y2);
}

QPen thinPen(TColor c) { return QPen(toQColor(c), 1); }

} // namespace

double LMyFFTDrawBase::FrequencyX(double frequencyHz) const
{
    const double nyquist = 24000.0 * (int(SampleRate) + 1);
    const double points = 256.0 * std::pow(2.0, int(FFTNuimber));
    return std::log10(frequencyHz) / std::log10(nyquist) * points;
}

std::vector<double> LMyFFTDrawBase::HorzGridValues() const
{
    if (FYAxisFormat == TMyAxisFormat::Log)
        return logGridValues(FLogYMin, FLogYMax, FNumHorzGrid);
    // The linear case gives only the interior lines, not FYMin or FYMax themselves. FYMin -20,
    // FYMax 20 and FNumHorzGrid 3 give a step of 10 and the values -10, 0 and 10.
    std::vector<double> out;
    const double step = (FYMax - FYMin) / (FNumHorzGrid + 1);
    for (int i = 1; i <= FNumHorzGrid; ++i)
        out.push_back(FYMin + i * step);
    return out;
}

std::vector<LMyFFTDrawBase::VertLine> LMyFFTDrawBase::VertGridLines() const
{
    std::vector<VertLine> out;
    if (FXAxisFormat == TMyAxisFormat::Log) {
        for (double v : logGridValues(FLogXMin, FLogXMax, FNumVertGrid))
            out.push_back({v, false});
        return out;
    }
    // The linear case gives 14 decades of ten multiples each, from 10 Hz up to 10^15 Hz, passed
    // through FrequencyX. It flags m == 1 as a decade line; the m == 10 value repeats the next
    // decade's first line.
    for (int d = 1; d <= 14; ++d)
        for (int m = 1; m <= 10; ++m)
            out.push_back({FrequencyX(m * std::pow(10.0, d)), m == 1});
    return out;
}

void LMyFFTDrawBase::DrawAxis()
{
    // Nothing is drawn while the control is hidden.
    if (!ControlVisible())
        return;
    const int W = FPlotPage->Width();
    const int H = FPlotPage->Height();
    QPainter p(&PlotBase());
    p.setPen(thinPen(FAxisColor));
    const bool box = FAxisStyle == TMyAxisStyle::Box || FAxisStyle == TMyAxisStyle::CenteredBox;
    const bool centred = FAxisStyle == TMyAxisStyle::Centered || FAxisStyle == TMyAxisStyle::CenteredBox;
    if (box) {
        p.setBrush(Qt::NoBrush);
        // The rectangle spans W - 1 by H - 1 so its right and bottom edges fall inside the page.
        p.drawRect(0, 0, W - 1, H - 1);
    }
    if (centred) {
        // Each zero line is skipped when its axis range is empty (max equals min).
        if (FYMax != FYMin) {
            const int y0 = truncPx(ScreenY(0));
            lineTo(p, 0, y0, W, y0);
        }
        if (FXMax != FXMin) {
            const int x0 = truncPx(ScreenX(0));
            lineTo(p, x0, 0, x0, H);
        }
    }
    if (FAxisStyle == TMyAxisStyle::LB) {
        lineTo(p, 0, 0, 0, H - 1);
        lineTo(p, 0, H - 1, W, H - 1);
    }
    MarkOverlaysStale();
}

void LMyFFTDrawBase::DrawGrid()
{
    const int W = FPlotPage->Width();
    const int H = FPlotPage->Height();
    QPainter p(&PlotBase());
    if (FShowHorzGrid) {
        p.setPen(thinPen(FGridColor));
        for (double v : HorzGridValues()) {
            const int y = truncPx(ScreenY(v));
            lineTo(p, 0, y, W, y);
        }
    }
    if (FShowVertGrid) {
        // The pen is chosen per line: on a linear x axis, decade lines take the axis colour, all
        // others the grid colour.
        const bool linear = FXAxisFormat == TMyAxisFormat::Linear;
        for (const VertLine& l : VertGridLines()) {
            p.setPen(thinPen(linear && l.decade ? FAxisColor : FGridColor));
            const int x = truncPx(ScreenX(l.x));
            // Lines whose pixel column lies outside 0 to W - 1 are dropped; horizontal lines are
            // not clipped this way.
            if (x >= 0 && x < W)
                lineTo(p, x, 0, x, H);
        }
    }
}

void LMyFFTDrawBase::DrawTicks()
{
    const int W = FPlotPage->Width();
    const int H = FPlotPage->Height();
    QPainter p(&PlotBase());
    p.setPen(thinPen(FAxisColor));
    if (FShowHorzTicks && FHorzTickLength > 0) {
        for (double v : HorzGridValues()) {
            const int y = truncPx(ScreenY(v));
            lineTo(p, 0, y, FHorzTickLength, y);
        }
    }
    if (FShowVertTicks) {
        // Vertical ticks rise from the bottom edge and are two pixels longer on a linear axis.
        const int length = FXAxisFormat == TMyAxisFormat::Linear ? FVertTickLength + 2 : FVertTickLength;
        for (const VertLine& l : VertGridLines()) {
            const int x = truncPx(ScreenX(l.x));
            if (x >= 0 && x < W)
                lineTo(p, x, H, x, H - length);
        }
    }
}

void LMyFFTDrawBase::DrawXAxisLabels()
{
    // Wide controls get all ten labels. Narrower ones get only the first four in the table: 20Hz,
    // 100Hz, 1KHz and 10KHz.
    const int n = width() >= 800 ? 10 : 4;
    if (!FShowXLabel)
        return;
    TPaintPage& page = *FXLabelPage;
    page.ClearPage(FColor);
    page.SetPageFont(FAxisLabelFont);
    QPainter p(&page.Canvas());
    const double nyquistLog = std::log10(24000.0 * (int(SampleRate) + 1));
    const double points = 256.0 * std::pow(2.0, int(FFTNuimber));
    for (int i = 0; i < n; ++i) {
        const double L = XLabelFrequencyLogs[std::size_t(i)];
        // This repeats FrequencyX on the stored log directly, so no log10 of a computed power is
        // needed.
        const double sx = ScreenX(L / nyquistLog * points);
        // Whole powers of ten come out exact, so 10^3 takes the form with "K".
        const double f = std::pow(10.0, L);
        const QString text = f < 1000
            ? plottext::formatFloat(f, FXLabelFormat, FXLabelPrecision, FXLabelDigits) + QStringLiteral("Hz")
            : plottext::formatFloat(f * 0.001, FXLabelFormat, FXLabelPrecision, FXLabelDigits) +
                QStringLiteral("KHz");
        // Each label is centred on its line by moving left half its text width, and sits one pixel
        // below the page top.
        page.TextOut(p, truncPx(sx - 0.5 * page.TextWidth(text)), 1, text, true);
    }
    // The painter is ended before the page is handed to UpdatePaintPage, so all text is painted
    // first.
    p.end();
    UpdatePaintPage(&page);
}

void LMyFFTDrawBase::DrawYAxisLabels()
{
    if (!FShowYLabel)
        return;
    TPaintPage& page = *FYLabelPage;
    page.ClearPage(FColor);
    page.SetPageFont(FAxisLabelFont);
    QPainter p(&page.Canvas());
    const int Wy = page.Width();
    const int TH = page.TextHeight(QStringLiteral("0"));
    const double S = FYLabelScale;
    const auto F = [&](double v) { return plottext::formatFloat(v, FYLabelFormat, FYLabelPrecision, FYLabelDigits); };
    const auto write = [&](const QString& text, int row) {
        // Labels are right-aligned two pixels in from the page's right edge.
        page.TextOut(p, Wy - page.TextWidth(text) - 2, row, text, true);
    };
    if (FYAxisFormat == TMyAxisFormat::Linear) {
        // The top label sits at row 0 and the bottom label ends at FYMin's row. Between them,
        // every second grid value is labelled, centred on its line. S scales only the printed
        // value: with -20, 20 and three grid lines, the labels read +20, -20 and 0.
        write((FYMax > 0 ? QStringLiteral("+") : QString()) + F(FYMax * S) + FYLabel, 0);
        write(F(FYMin * S) + FYLabel, truncPx(ScreenY(FYMin) - TH));
        const double step = (FYMax - FYMin) / (FNumHorzGrid + 1);
        for (int j = 2; j <= FNumHorzGrid; j += 2) {
            const double v = FYMin + j * step;
            write((v > 0 ? QStringLiteral("+") : QString()) + F(v * S) + FYLabel, truncPx(ScreenY(v) - TH / 2));
        }
    } else if (std::isfinite(FLogYMin) && std::isfinite(FLogYMax)) {
        // FLogYMin and FLogYMax are decade exponents here. Only whole decades strictly above
        // floor(FLogYMin) and below FLogYMax are labelled, each printed as 10^(k*S).
        const int first = int(std::clamp(std::floor(FLogYMin) + 1, double(kMinDecade), double(kMaxDecade)));
        for (int k = first; k < FLogYMax && k <= kMaxDecade; ++k)
            write(F(std::pow(10.0, k * S)) + FYLabel, truncPx(ScreenY(std::pow(10.0, k)) - TH / 2));
    }
    p.end();
    UpdatePaintPage(&page);
}

void LMyFFTDrawBase::DrawTitles()
{
    {
        TPaintPage& page = *FPlotTitlePage;
        page.ClearPage(FColor);
        // The plot-title page is always cleared and updated, so a hidden title leaves a blank
        // page.
        if (FShowPlotTitle) {
            page.SetPageFont(FPlotTitleFont);
            QPainter p(&page.Canvas());
            // The title is centred over the plot page's area, offset by its left edge, and placed
            // one and a half text heights above the page bottom.
            const int x = FPlotPage->PageRect.left() + (FPlotPage->Width() - page.TextWidth(FPlotTitle)) / 2;
            const int y = page.Height() - (3 * page.TextHeight(FPlotTitle)) / 2;
            page.TextOut(p, x, y, FPlotTitle, true);
        }
        UpdatePaintPage(&page);
    }
    if (FShowXTitle) {
        TPaintPage& page = *FXTitlePage;
        page.ClearPage(FColor);
        page.SetPageFont(FAxisTitleFont);
        QPainter p(&page.Canvas());
        page.TextOut(p, (page.Width() - page.TextWidth(FXTitle)) / 2,
                     page.Height() - (3 * page.TextHeight(FXTitle)) / 2, FXTitle, true);
        p.end();
        UpdatePaintPage(&page);
    }
    if (FShowYTitle) {
        TPaintPage& page = *FYTitlePage;
        page.ClearPage(FColor);
        page.SetPageFont(FAxisTitleFont);
        QPainter p(&page.Canvas());
        // The y title is centred using its text width against the plot page height.
        page.TextOut(p, page.TextHeight(FYTitle) / 2, (FPlotPage->Height() - page.TextWidth(FYTitle)) / 2, FYTitle,
                     true);
        p.end();
        UpdatePaintPage(&page);
    }
    // The right-hand page is cleared and updated on every call.
    FRightPage->ClearPage(FColor);
    UpdatePaintPage(FRightPage.get());
}
