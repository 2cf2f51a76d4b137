// Response plot: curve list operations, automatic scaling, value-to-pixel
// mapping and the drawing of the curves.
#include "controls/FftDrawPixels.h"
#include "controls/LMyFFTDrawBase.h"

#include "platform/widgets/ColorConvert.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

using fftdraw::truncPx;

void LMyFFTDrawBase::AfterDataChange()
{
    // Under autoscale the limits are fitted to the new curves. DrawAllPlots itself schedules a
    // repaint of the curve rectangle through MarkOverlaysStale.
    FindXMaxMin();
    FindYMaxMin();
    if (FAutoRedraw)
        DrawPlotsAndLabelsNoUpdate();
}

bool LMyFFTDrawBase::FFTDraw(const double* x, const double* y, int n, int id, TColor colour, TMyPlotStyle style)
{
    // Without both arrays the call stores an empty curve under this id instead of reading a null
    // pointer.
    if (!x || !y)
        n = 0;
    const bool replaced = FPlotList.AddOrReplacePlot(x, y, n, id, colour, style);
    AfterDataChange();
    return replaced;
}

bool LMyFFTDrawBase::FFTDraw(const double* y, int n, int id, TColor colour, int style)
{
    // Uses the sample index as the X value, so n points lie at 0, 1, ..., n-1. A negative n gives
    // an empty vector.
    std::vector<double> x(std::size_t(std::max(0, n)));
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = double(i);
    return FFTDraw(x.data(), y, n, id, colour, style);
}

bool LMyFFTDrawBase::FFTDraw(const double* y, int n, double x0, double x1, int id, TColor colour, TMyPlotStyle style)
{
    std::vector<double> x(std::size_t(std::max(0, n)));
    // A single point stands at x0; there is no step to divide.
    const double step = n > 1 ? (x1 - x0) / (n - 1) : 0.0;
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = x0 + double(i) * step;
    return FFTDraw(x.data(), y, n, id, colour, style);
}

bool LMyFFTDrawBase::RemovePlot(int id)
{
    // An unknown id changes nothing and draws nothing.
    if (!FPlotList.RemovePlotById(id))
        return false;
    AfterDataChange();
    return true;
}

void LMyFFTDrawBase::SetPlotColor(TColor colour, int id)
{
    // Only this curve is drawn again, over the current base, and every shown page is then pushed
    // to the screen. FAutoRedraw is not checked here.
    if (TPlotListMember* m = FPlotList.FindPlotById(id)) {
        m->Color = colour;
        DrawOnePlot(*m);
        RedrawScreen();
    }
}

void LMyFFTDrawBase::SetPlotStyle(TMyPlotStyle style, int id)
{
    if (TPlotListMember* m = FPlotList.FindPlotById(id)) {
        m->Style = style;
        if (FAutoRedraw)
            DrawAllPlots();
    }
}

bool LMyFFTDrawBase::GetPlotStyle(TMyPlotStyle& style, int id) const
{
    // Each getter leaves its output untouched and returns false when no curve has the id.
    const TPlotListMember* m = FPlotList.FindPlotById(id);
    if (m)
        style = m->Style;
    return m != nullptr;
}

bool LMyFFTDrawBase::GetPlotColor(TColor& colour, int id) const
{
    const TPlotListMember* m = FPlotList.FindPlotById(id);
    if (m)
        colour = m->Color;
    return m != nullptr;
}

bool LMyFFTDrawBase::GetPlotNumPoints(int& count, int id) const
{
    const TPlotListMember* m = FPlotList.FindPlotById(id);
    if (m)
        count = m->NumPoints;
    return m != nullptr;
}

bool LMyFFTDrawBase::GetPlotX(std::vector<double>& destination, int id) const
{
    const TPlotListMember* m = FPlotList.FindPlotById(id);
    if (m)
        destination = m->X;
    return m != nullptr;
}

bool LMyFFTDrawBase::GetPlotY(std::vector<double>& destination, int id) const
{
    const TPlotListMember* m = FPlotList.FindPlotById(id);
    if (m)
        destination = m->Y;
    return m != nullptr;
}

int LMyFFTDrawBase::GetPlotWidth()
{
    // Each size getter lays out first if the widget size has changed, so it reports the current
    // page rectangle.
    SyncSize();
    return FPlotPage->Width();
}

int LMyFFTDrawBase::GetPlotHeight()
{
    SyncSize();
    return FPlotPage->Height();
}

int LMyFFTDrawBase::GetPlotLeft()
{
    SyncSize();
    return FPlotPage->PageRect.left();
}

int LMyFFTDrawBase::GetPlotTop()
{
    SyncSize();
    return FPlotPage->PageRect.top();
}

void LMyFFTDrawBase::SetXYMinMax(double xMin, double xMax, double yMin, double yMax)
{
    // The four limits are set as given, whatever the autoscale flags; the next FindXMaxMin or
    // FindYMaxMin under autoscale replaces them.
    FXMin = xMin;
    FXMax = xMax;
    FYMin = yMin;
    FYMax = yMax;
    CalculateLogMaxMin();
    CompareMaxMin();
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

namespace {

// The range of all X (or Y) values of all curves; -1 .. 1 without curves.
void fitToCurves(const TPlotList& list, bool xValues, double& max, double& min)
{
    const auto& members = list.Members();
    if (members.empty()) {
        max = 1;
        min = -1;
        return;
    }
    const auto values = [xValues](const TPlotListMember& m) -> const std::vector<double>& { return xValues ? m.X : m.Y; };
    // The running range starts from the first value of the first curve, or from 0 when that curve
    // is empty, in which case 0 always stays inside the range. For curves with Y values {3, 5} and
    // {-2}, the range is -2 to 5.
    max = min = values(members.front()).empty() ? 0.0 : values(members.front())[0];
    for (const auto& m : members)
        for (double v : values(m)) {
            max = std::max(max, v);
            min = std::min(min, v);
        }
}

} // namespace

void LMyFFTDrawBase::FindXMaxMin()
{
    // With autoscale off, the user's limits are kept exactly as they are.
    if (!FXAutoScale)
        return;
    fitToCurves(FPlotList, true, FXMax, FXMin);
    CompareMaxMin();
    CalculateLogMaxMin();
}

void LMyFFTDrawBase::FindYMaxMin()
{
    if (!FYAutoScale)
        return;
    fitToCurves(FPlotList, false, FYMax, FYMin);
    CompareMaxMin();
    CalculateLogMaxMin();
}

void LMyFFTDrawBase::CompareMaxMin()
{
    // Equal limits would make the mapping divide by zero, so they are spread apart. A linear axis
    // with both limits 0 becomes 0 to 1; a log axis goes up one decade, for example from 5 to 50.
    if (FYMax == FYMin)
        FYMax = FYAxisFormat == TMyAxisFormat::Log ? FYMin * 10 : FYMax + 1;
    if (FXMin == FXMax)
        FXMax = FXAxisFormat == TMyAxisFormat::Linear ? FXMax + 1 : FXMin * 10;
}

void LMyFFTDrawBase::CalculateLogMaxMin()
{
    // Only an axis in log format is forced positive. A missing X minimum becomes one decade below
    // the maximum, and a missing Y minimum two decades below. For example, a Y range of -5 to 20
    // becomes 0.2 to 20, whose logs are about -0.699 and 1.301.
    if (FXAxisFormat == TMyAxisFormat::Log) {
        if (FXMax <= 0)
            FXMax = 10;
        if (FXMin <= 0)
            FXMin = 0.1 * FXMax;
        FLogXMax = std::log10(FXMax);
        FLogXMin = std::log10(FXMin);
    }
    if (FYAxisFormat == TMyAxisFormat::Log) {
        if (FYMax <= 0)
            FYMax = 10;
        if (FYMin <= 0)
            FYMin = 0.01 * FYMax;
        FLogYMax = std::log10(FYMax);
        FLogYMin = std::log10(FYMin);
    }
}

double LMyFFTDrawBase::ScreenX(double x) const
{
    // The result is a pixel relative to the page, from 0 at the left edge to the page width at the
    // right edge. For example, with limits 1030 to 4130 and w = 310, x = 2580 maps to 155.
    const double w = FPlotPage->Width();
    if (FXAxisFormat == TMyAxisFormat::Log) {
        // On a log axis a value of 0 or below maps one decade below FXMin, which lies left of the
        // page.
        const double lx = x > 0 ? std::log10(x) : std::log10(0.1 * FXMin);
        return w * (lx - FLogXMin) / (FLogXMax - FLogXMin);
    }
    return w * (x - FXMin) / (FXMax - FXMin);
}

double LMyFFTDrawBase::ScreenY(double y) const
{
    const double h = FPlotPage->Height();
    if (FYAxisFormat == TMyAxisFormat::Log) {
        const double ly = y > 0 ? std::log10(y) : std::log10(0.1 * FYMin);
        // Pixel rows grow downward, so the scale is inverted and FYMax lands on row 0. For
        // example, with limits -18 to 18 and h = 180, y = 9 gives 180 - 135 = 45.
        return h - h * (ly - FLogYMin) / (FLogYMax - FLogYMin);
    }
    return h - h * (y - FYMin) / (FYMax - FYMin);
}

void LMyFFTDrawBase::DrawAllPlots()
{
    // While hidden or deferred, the plot only records that a draw is owed; paintEvent or a later
    // draw catches up.
    if (!ControlVisible() || FDrawAtPaint) {
        FNeedsRedraw = true; // drawn when shown or painted
        return;
    }
    SyncSize();
    FPlotPage->BrushColor = FColor;
    // Grid, ticks and frame change only with the limits and settings, not with
    // the curves: a drag redraws the curves over a kept copy of them.
    PlotBase();
    const BackgroundKey key = CurrentBackgroundKey();
    // The kept background is reused only when every input of the key matches and the sizes are
    // equal. Otherwise grid, ticks and axis are painted afresh and kept for the next time.
    if (key == FBackgroundKey && FBackground.size() == FPlotBase.size()) {
        FPlotBase = FBackground.copy();
    } else {
        FPlotBase.fill(toQColor(FColor));
        DrawGrid();
        DrawTicks();
        DrawAxis();
        FBackground = FPlotBase.copy();
        FBackgroundKey = key;
    }
    // Curves are drawn in list order, so a later curve covers an earlier one where they cross.
    for (const auto& m : FPlotList.Members())
        DrawOnePlot(m);
    MarkOverlaysStale();
}

LMyFFTDrawBase::BackgroundKey LMyFFTDrawBase::CurrentBackgroundKey() const
{
    return BackgroundKey{FPlotBase.size(), FColor, FAxisColor, FGridColor, int(FAxisStyle), int(FXAxisFormat),
                         int(FYAxisFormat), {FXMin, FXMax, FYMin, FYMax, FLogXMin, FLogXMax, FLogYMin, FLogYMax},
                         {FNumHorzGrid, FNumVertGrid, FHorzTickLength, FVertTickLength, int(FFTNuimber),
                          int(SampleRate)},
                         {FShowHorzGrid, FShowVertGrid, FShowHorzTicks, FShowVertTicks}};
}

void LMyFFTDrawBase::DrawOnePlot(const TPlotListMember& member)
{
    if (!ControlVisible() || member.NumPoints <= 0)
        return;
    const int w = FPlotPage->Width();
    const int h = FPlotPage->Height();
    const QColor colour = toQColor(member.Color);
    const int style = member.Style;
    // Style 0 draws only the line, 1 only filled squares and 2 only hollow squares; 3 and 4 are
    // the line with filled or with hollow squares. Any other value draws nothing. Hollow squares
    // are filled with the background colour.
    const bool line = style == 0 || style == 3 || style == 4;
    const bool squares = style >= 1 && style <= 4;
    if (!line && !squares)
        return;

    // The curve is painted into the base image, not onto the page that is shown; ComposePlotPage
    // later copies that base onto the page.
    QPainter p(&PlotBase());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(style == 1 || style == 3 ? colour : toQColor(FColor));
    // A two-pixel line drawn as a 2 x 2 pixel brush: four one-pixel passes,
    // which the raster engine draws far faster than a stroked wide pen.
    QPen pen(colour, 1);
    pen.setCosmetic(true);
    p.setPen(pen);

    // Runs of points joined by lines; a point far outside the page only moves
    // the pen, so the next run starts from it. Segments wholly beside the page
    // are left out as they would be clipped.
    std::vector<QPoint> run;
    run.reserve(std::size_t(member.NumPoints) + 1);
    // The run is drawn four times, shifted by one pixel to the right and down, which gives the
    // line a thickness of 2 x 2 pixels. A run of one point draws nothing.
    const auto flush = [&] {
        if (line && run.size() >= 2)
            for (const QPoint offset : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                p.translate(offset);
                p.drawPolyline(run.data(), int(run.size()));
                p.translate(-offset);
            }
        run.clear();
    };
    const auto beside = [&](const QPoint& a, const QPoint& b) {
        return (a.x() < -2 && b.x() < -2) || (a.x() > w + 2 && b.x() > w + 2);
    };
    const auto at = [&](int i) { return QPoint(truncPx(FFTScreenX(member.X[i])), truncPx(FFTScreenY(member.Y[i]))); };
    // The run is seeded with the first point, so in the first pass of the loop the point equals
    // run.back() and is not added twice.
    run.push_back(at(0));
    const int ps = FPointSize;
    for (int i = 0; i < member.NumPoints; ++i) {
        const QPoint pt = at(i);
        // A point more than two page widths or heights before the page, or three after it, breaks
        // the run and starts a new one without a square. With w = 300, x = -700 breaks the run
        // while x = -500 does not.
        if (pt.x() < -2 * w || pt.x() >= 3 * w || pt.y() < -2 * h || pt.y() >= 3 * h) {
            flush();
            run.push_back(pt);
            continue;
        }
        const std::size_t n = run.size();
        // When the last segment and the new one both lie beside the page on the same side, the
        // last point is moved to the new one. For example, a run ending (-10,5), (-20,7) that
        // meets (-30,9) ends with (-30,9) in place of (-20,7).
        if (n >= 2 && beside(run[n - 2], run[n - 1]) && beside(run[n - 1], pt)) {
            run.back() = pt; // still one segment beside the page
        } else if (run.empty() || run.back() != pt) {
            // Points that land on the pixel of the previous one add nothing to the line.
            run.push_back(pt);
        }
        // Each square has a side of 2 x ps and runs from pt - ps to pt + ps - 1. With ps = 2 it
        // covers x - 2 to x + 1.
        if (squares)
            p.drawRect(QRect(QPoint(pt.x() - ps, pt.y() - ps), QPoint(pt.x() + ps - 1, pt.y() + ps - 1)));
    }
    // The last open run is drawn here. The base has changed, so the curve page is composed again
    // at the next paint.
    flush();
    MarkOverlaysStale();
}
