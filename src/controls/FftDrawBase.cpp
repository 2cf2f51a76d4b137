// Response plot: properties, layers, layout and the painting chain.
#include "controls/FftDrawPixels.h"
#include "controls/LMyFFTDrawBase.h"

#include "platform/widgets/ColorConvert.h"

#include <QHash>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The setters for the grid line counts clamp to this limit, so at most 1000 lines are asked for in
// each direction.
constexpr int kMaxGridLines = 1000; // denser grids than this merge into solid fill anyway

// Builds the 11-pixel font that Initialize gives to each of the four text roles; only the colour
// differs between them.
PlotFont defaultFont(TColor colour)
{
    PlotFont f;
    f.Font.setFamily(QStringLiteral("DejaVu Sans"));
    f.Font.setPixelSize(11);
    f.Color = colour;
    return f;
}

// Widest text of pi x 10^k over the whole double range: the widest label a
// value can ever give. Every plot of the window asks the same few questions, and
// shaping 201 texts each time was most of building them, so answers are kept.
int widestNumber(const TPaintPage& page, const QString& prefix, TStringFloatFormat format, int precision, int digits)
{
    static QHash<QString, int> known; // plots live on the GUI thread only
    // Any change of font, prefix, format, precision or digit count gives a new key and one fresh
    // measurement; entries are only ever added, never removed.
    const QString key = page.CanvasFont.key() + QLatin1Char('|') + prefix + QLatin1Char('|') +
                        QString::number(static_cast<int>(format)) + QLatin1Char('|') + QString::number(precision) +
                        QLatin1Char('|') + QString::number(digits);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    int w = 0;
    // k runs from -100 to 100, so 201 texts are measured once for each key, covering every
    // exponent length the format can produce.
    for (int k = -100; k <= 100; ++k)
        w = std::max(w, page.TextWidth(prefix + plottext::formatFloat(M_PI * std::pow(10.0, k), format, precision,
                                                                       digits)));
    known.insert(key, w);
    return w;
}

} // namespace

// The order matters: SetProperties sets the defaults, Initialize creates the pages, and
// ResizePaintPage lays those pages out. The layout would find no pages if it ran before
// Initialize.
LMyFFTDrawBase::LMyFFTDrawBase(const FftDrawVariant& variant, QWidget* parent)
    : QWidget(parent), FVariant(variant)
{
    // The paint event covers the whole widget with page images, so Qt is told not to erase the
    // background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // With tracking on, move events arrive without a pressed button, so OnMouseMove also fires
    // while the pointer only hovers.
    setMouseTracking(true);
    resize(500, 250);
    SetProperties();
    Initialize();
    ResizePaintPage();
}

// Releases the curves and every page through the same path that AssignPlot uses.
LMyFFTDrawBase::~LMyFFTDrawBase() { CleanUp(); }

// Only sets fields and touches no page, so it can run before Initialize creates them.
void LMyFFTDrawBase::SetProperties()
{
    FColor = colors::clBlack;
    FAutoRedraw = true;
    FAxisColor = 0x8C00;
    FAxisStyle = TMyAxisStyle::CenteredBox;
    FXAxisFormat = FYAxisFormat = TMyAxisFormat::Linear;
    FShowXLabel = FShowYLabel = FShowCoordinates = FYAutoScale = FXAutoScale = MouseControl = true;
    FPointSize = 2;
    FYLabelScale = 1.0;
    FYMax = 18.0;
    FYMin = -18.0;
    FXMax = 4130.0;
    FXMin = 1030.0;
    FMouseX = FMouseY = 0;
    FXLabelPrecision = 4;
    FYLabelPrecision = 5;
    FXLabelDigits = 4;
    FYLabelDigits = 4;
    FXLabelFormat = FYLabelFormat = sffGeneral;
    FShowVertGrid = FShowHorzGrid = FShowVertTicks = FShowHorzTicks = true;
    FNumVertGrid = 10;
    FNumHorzGrid = 11;
    FVertTickLength = FHorzTickLength = 0;
    FGridColor = 0x4800;
    FShowXTitle = FShowYTitle = FShowPlotTitle = false;
    FXTitle = QStringLiteral("Frequency ");
    FYTitle = QStringLiteral("dB");
    FYLabel = QStringLiteral("dB");
    FPlotTitle = QStringLiteral("Frequency Response");
    FPanMode = FStretchMode = FBoxZoomMode = false;
    FCurveDisplay = false;
    FLineShown = false;
    FText.clear();
    // paintEvent compares these two with the values stored at the last Redraw and redraws when
    // either differs.
    FFTNuimber = TFFTNumber::n4096;
    SampleRate = TSampleRate::n48000;
}

// Each call replaces all eight pages with new ones and empties the curve list. Setting the old
// size to zero makes the next SyncSize lay out again, and the two flags make the first paint draw
// everything.
void LMyFFTDrawBase::Initialize()
{
    FPlotList.ClearPlotList();
    FPlotPage = std::make_unique<TPaintPage>();
    FXLabelPage = std::make_unique<TPaintPage>();
    FYLabelPage = std::make_unique<TPaintPage>();
    FPlotTitlePage = std::make_unique<TPaintPage>();
    FXTitlePage = std::make_unique<TPaintPage>();
    FYTitlePage = std::make_unique<TPaintPage>();
    FRightPage = std::make_unique<TPaintPage>();
    FCoordPage = std::make_unique<TPaintPage>();
    FPlotTitleFont = defaultFont(colors::clLime);
    FAxisTitleFont = defaultFont(colors::clLime);
    FAxisLabelFont = defaultFont(colors::clYellow);
    FMouseCoordFont = defaultFont(colors::clLime);
    // A stored size of zero can never match a real widget, so the next SyncSize always lays out
    // again.
    FOldWidth = FOldHeight = 0;
    FNeedsRedraw = FOverlaysStale = true;
}

// Afterwards every page pointer is null, so nothing that reads a page may run until Initialize is
// called again.
void LMyFFTDrawBase::CleanUp()
{
    FPlotList.ClearPlotList();
    FPlotPage.reset();
    FXLabelPage.reset();
    FYLabelPage.reset();
    FPlotTitlePage.reset();
    FXTitlePage.reset();
    FYTitlePage.reset();
    FRightPage.reset();
    FCoordPage.reset();
}

// A widget on which show() or hide() has never been called counts as visible. Curves can therefore
// be drawn before the control first appears.
bool LMyFFTDrawBase::ControlVisible() const
{
    return !testAttribute(Qt::WA_WState_ExplicitShowHide) || !isHidden();
}

// Only marks the plot as stale and schedules a paint; the new background colour is applied when
// paintEvent calls Redraw.
void LMyFFTDrawBase::SetColor(TColor c)
{
    FColor = c;
    FNeedsRedraw = true;
    update();
}

// ---------------------------------------------------------------- copying

void LMyFFTDrawBase::AssignPlot(const LMyFFTDrawBase* source)
{
    // Guards against a null source and against copying into itself, which CleanUp would otherwise
    // empty first.
    if (!source || source == this)
        return;
    // CleanUp followed by Initialize drops the current curves, pages and fonts, so the result
    // depends only on the source.
    CleanUp();
    Initialize();
    FPlotList.CopyPlotList(source->FPlotList);
    AssignPlotProperties(source);
    // The refits below change the limits only on an axis whose autoscale flag was copied as true.
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    if (FAutoRedraw)
        Redraw();
}

// Keeps this plot's own settings and fonts but replaces its curves with the source's curves.
void LMyFFTDrawBase::AssignPlotData(const LMyFFTDrawBase* source)
{
    if (!source || source == this)
        return;
    FPlotList.CopyPlotList(source->FPlotList);
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    if (FAutoRedraw)
        Redraw();
}

// Adds the source's curves to this plot's own curves instead of replacing them.
void LMyFFTDrawBase::AppendPlotData(const LMyFFTDrawBase* source)
{
    if (!source || source == this)
        return;
    FPlotList.AppendPlotList(source->FPlotList);
    FindXMaxMin();
    FindYMaxMin();
    ResizePaintPage();
    if (FAutoRedraw)
        Redraw();
}

// Copies the settings and fonts. FColor, SampleRate and the pan, stretch and zoom modes are not
// among the copied fields. The page rectangles are not laid out again here.
void LMyFFTDrawBase::AssignPlotProperties(const LMyFFTDrawBase* source)
{
    if (!source || source == this)
        return;
    FAutoRedraw = source->FAutoRedraw;
    FAxisColor = source->FAxisColor;
    FAxisStyle = source->FAxisStyle;
    FXAxisFormat = source->FXAxisFormat;
    FYAxisFormat = source->FYAxisFormat;
    FShowXLabel = source->FShowXLabel;
    FShowYLabel = source->FShowYLabel;
    FShowCoordinates = source->FShowCoordinates;
    FYAutoScale = source->FYAutoScale;
    FXAutoScale = source->FXAutoScale;
    FYLabelScale = source->FYLabelScale;
    FYMax = source->FYMax;
    FYMin = source->FYMin;
    FXMax = source->FXMax;
    FXMin = source->FXMin;
    FXLabelPrecision = source->FXLabelPrecision;
    FYLabelPrecision = source->FYLabelPrecision;
    FXLabelDigits = source->FXLabelDigits;
    FYLabelDigits = source->FYLabelDigits;
    FXLabelFormat = source->FXLabelFormat;
    FYLabelFormat = source->FYLabelFormat;
    FPointSize = source->FPointSize;
    FShowHorzGrid = source->FShowHorzGrid;
    FShowVertGrid = source->FShowVertGrid;
    FShowHorzTicks = source->FShowHorzTicks;
    FShowVertTicks = source->FShowVertTicks;
    FHorzTickLength = source->FHorzTickLength;
    FVertTickLength = source->FVertTickLength;
    FNumHorzGrid = source->FNumHorzGrid;
    FNumVertGrid = source->FNumVertGrid;
    FGridColor = source->FGridColor;
    MouseControl = source->MouseControl;
    FShowXTitle = source->FShowXTitle;
    FShowYTitle = source->FShowYTitle;
    FShowPlotTitle = source->FShowPlotTitle;
    FXTitle = source->FXTitle;
    FYTitle = source->FYTitle;
    FYLabel = source->FYLabel;
    FPlotTitle = source->FPlotTitle;
    FPlotTitleFont = source->FPlotTitleFont;
    FAxisTitleFont = source->FAxisTitleFont;
    FAxisLabelFont = source->FAxisLabelFont;
    FMouseCoordFont = source->FMouseCoordFont;
    FFTNuimber = source->FFTNuimber;
    // The limits and axis formats have just been copied, so the log limits are derived again from
    // them.
    CalculateLogMaxMin();
    if (FAutoRedraw)
        Redraw();
}

// ---------------------------------------------------------------- setters

void LMyFFTDrawBase::SetAxisColor(TColor v)
{
    // Paints the axis straight away, whatever FAutoRedraw says. FAxisColor is part of the
    // background key, so the next DrawAllPlots rebuilds the kept background.
    FAxisColor = v;
    DrawAxis();
}

void LMyFFTDrawBase::SetAxisStyle(TMyAxisStyle v)
{
    FAxisStyle = v;
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawBase::SetYLabelScale(double v)
{
    FYLabelScale = v;
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

// Forces positive limits on the chosen axis before taking their logarithms. For example, a max of
// -5 becomes 10 with a min of 1, giving logs 1 and 0. A max of 100 with a min of 0 gives a min of
// 10, so the logs are 2 and 1.
void LMyFFTDrawBase::ApplyLogFormat(bool xAxis)
{
    double& mx = xAxis ? FXMax : FYMax;
    double& mn = xAxis ? FXMin : FYMin;
    if (mx <= 0) {
        mx = 10;
        mn = 1;
    } else if (mn <= 0) {
        mn = 0.1 * mx;
    }
    (xAxis ? FLogXMax : FLogYMax) = std::log10(mx);
    (xAxis ? FLogXMin : FLogYMin) = std::log10(mn);
}

void LMyFFTDrawBase::SetYAxisFormat(TMyAxisFormat v)
{
    FYAxisFormat = v;
    // FindYMaxMin refits only under autoscale; ApplyLogFormat then keeps the limits positive even
    // when autoscale is off.
    FindYMaxMin();
    if (v == TMyAxisFormat::Log)
        ApplyLogFormat(false);
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawBase::SetXAxisFormat(TMyAxisFormat v)
{
    FXAxisFormat = v;
    FindXMaxMin();
    if (v == TMyAxisFormat::Log)
        ApplyLogFormat(true);
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawBase::SetYLabelFormat(TStringFloatFormat v)
{
    // Routes through SetShowYLabel so that the relayout and redraw happen, since the label width
    // depends on the format.
    FYLabelFormat = v;
    SetShowYLabel(FShowYLabel);
}

void LMyFFTDrawBase::SetYLabelPrecision(int v)
{
    FYLabelPrecision = v;
    SetShowYLabel(FShowYLabel);
}

void LMyFFTDrawBase::SetYLabelDigits(int v)
{
    FYLabelDigits = v;
    SetShowYLabel(FShowYLabel);
}

void LMyFFTDrawBase::SetXLabelFormat(TStringFloatFormat v)
{
    FXLabelFormat = v;
    SetShowXLabel(FShowXLabel);
}

void LMyFFTDrawBase::SetXLabelPrecision(int v)
{
    FXLabelPrecision = v;
    SetShowXLabel(FShowXLabel);
}

void LMyFFTDrawBase::SetXLabelDigits(int v)
{
    FXLabelDigits = v;
    SetShowXLabel(FShowXLabel);
}

// Each of these setters switches a strip on or off, which moves the edges of the other strips, so
// the layout runs before any redraw.
#define TOLVEN_LAYOUT_SETTER(Name, field)                                                                              \
    void LMyFFTDrawBase::Set##Name(bool v)                                                                            \
    {                                                                                                                  \
        field = v;                                                                                                     \
        ResizePaintPage();                                                                                             \
        if (FAutoRedraw)                                                                                               \
            Redraw();                                                                                                  \
    }
TOLVEN_LAYOUT_SETTER(ShowXLabel, FShowXLabel)
TOLVEN_LAYOUT_SETTER(ShowYLabel, FShowYLabel)
TOLVEN_LAYOUT_SETTER(ShowXTitle, FShowXTitle)
TOLVEN_LAYOUT_SETTER(ShowYTitle, FShowYTitle)
TOLVEN_LAYOUT_SETTER(ShowPlotTitle, FShowPlotTitle)
#undef TOLVEN_LAYOUT_SETTER

void LMyFFTDrawBase::SetShowCoordinates(bool v)
{
    // Whether the box is switched on or off, its page is filled with the background colour and
    // raised above the curve page. The curves are then drawn again.
    FShowCoordinates = v;
    if (ControlVisible() && FAutoRedraw) {
        FCoordPage->ClearPage(FColor);
        FCoordOnTop = true;
        update(FCoordPage->PageRect);
        DrawAllPlots();
    }
}

void LMyFFTDrawBase::SetYAutoScale(bool v)
{
    FYAutoScale = v;
    FindYMaxMin();
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawBase::SetXAutoScale(bool v)
{
    FXAutoScale = v;
    FindXMaxMin();
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

// Equal limits are spread apart before the log limits are taken from them. In linear format, for
// example, setting YMax equal to a YMin of 5 gives a YMax of 6.
void LMyFFTDrawBase::AfterLimitChange()
{
    CompareMaxMin();
    CalculateLogMaxMin();
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawBase::SetYMax(double v)
{
    FYMax = v;
    AfterLimitChange();
}

void LMyFFTDrawBase::SetYMin(double v)
{
    FYMin = v;
    AfterLimitChange();
}

void LMyFFTDrawBase::SetXMax(double v)
{
    FXMax = v;
    AfterLimitChange();
}

void LMyFFTDrawBase::SetXMin(double v)
{
    FXMin = v;
    AfterLimitChange();
}

void LMyFFTDrawBase::SetPointSize(int v)
{
    // This value is the half-size in pixels of the squares that DrawOnePlot draws. The default of
    // 2 gives 4 x 4 squares.
    FPointSize = std::clamp(v, 1, 10);
    if (FAutoRedraw)
        DrawAllPlots();
}

// These settings change only the curve area, so no relayout is needed and the labels are not drawn
// again.
#define TOLVEN_PLOT_SETTER(Name, type, field)                                                                          \
    void LMyFFTDrawBase::Set##Name(type v)                                                                            \
    {                                                                                                                  \
        field = v;                                                                                                     \
        if (FAutoRedraw)                                                                                               \
            DrawAllPlots();                                                                                            \
    }
TOLVEN_PLOT_SETTER(ShowHorzGrid, bool, FShowHorzGrid)
TOLVEN_PLOT_SETTER(ShowVertGrid, bool, FShowVertGrid)
TOLVEN_PLOT_SETTER(ShowHorzTicks, bool, FShowHorzTicks)
TOLVEN_PLOT_SETTER(ShowVertTicks, bool, FShowVertTicks)
TOLVEN_PLOT_SETTER(GridColor, TColor, FGridColor)
#undef TOLVEN_PLOT_SETTER

void LMyFFTDrawBase::SetVertTickLength(int v)
{
    // The std::max keeps the upper bound of the clamp at zero or above, so its lower bound never
    // exceeds its upper bound.
    FVertTickLength = std::clamp(v, 0, std::max(0, height()));
    if (FAutoRedraw)
        DrawAllPlots();
}

void LMyFFTDrawBase::SetHorzTickLength(int v)
{
    FHorzTickLength = std::clamp(v, 0, std::max(0, width()));
    if (FAutoRedraw)
        DrawAllPlots();
}

void LMyFFTDrawBase::SetNumHorzGrid(int v)
{
    // The labels follow the grid lines, so the labels are drawn again as well as the curves.
    FNumHorzGrid = std::clamp(v, 0, kMaxGridLines);
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawBase::SetNumVertGrid(int v)
{
    FNumVertGrid = std::clamp(v, 0, kMaxGridLines);
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawBase::SetAutoRedraw(bool v)
{
    // Only a change from false to true draws, catching up on whatever changed while drawing was
    // off. Setting true twice draws once.
    const bool becomesTrue = v && !FAutoRedraw;
    FAutoRedraw = v;
    if (becomesTrue)
        Redraw();
}

// While FDrawAtPaint is set, DrawAllPlots and DrawPlotsAndLabelsNoUpdate return early. Redraw,
// called from paintEvent, clears the flag and draws once.
void LMyFFTDrawBase::DrawAtNextPaint()
{
    FDrawAtPaint = true;
    FNeedsRedraw = true;
    update();
}

void LMyFFTDrawBase::ResumeAutoRedrawAtPaint()
{
    FAutoRedraw = true;
    DrawAtNextPaint();
}

void LMyFFTDrawBase::SetXTitle(const QString& v)
{
    FXTitle = v;
    if (FAutoRedraw)
        DrawTitles();
}

void LMyFFTDrawBase::SetPlotTitle(const QString& v)
{
    FPlotTitle = v;
    if (FAutoRedraw)
        DrawTitles();
}

void LMyFFTDrawBase::SetYTitle(const QString& v)
{
    FYTitle = v;
    // The layout measures the Y title to size its strip, so it runs before the titles are drawn.
    ResizePaintPage();
    if (FAutoRedraw)
        DrawTitles();
}

void LMyFFTDrawBase::SetYLabel(const QString& v)
{
    FYLabel = v;
    // The label strips are laid out again before the curves and labels are drawn.
    ResizePaintPage();
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

void LMyFFTDrawBase::SetPlotTitleFont(const PlotFont& v)
{
    FPlotTitleFont = v;
    // Each font setter gives the new font to the pages that use it and then lays out again, since
    // strip sizes come from text heights and widths.
    FPlotTitlePage->SetPageFont(v);
    ResizePaintPage();
    if (FAutoRedraw)
        Redraw();
}

void LMyFFTDrawBase::SetAxisTitleFont(const PlotFont& v)
{
    FAxisTitleFont = v;
    FXTitlePage->SetPageFont(v);
    FYTitlePage->SetPageFont(v);
    ResizePaintPage();
    if (FAutoRedraw)
        Redraw();
}

void LMyFFTDrawBase::SetAxisLabelFont(const PlotFont& v)
{
    FAxisLabelFont = v;
    FXLabelPage->SetPageFont(v);
    FYLabelPage->SetPageFont(v);
    ResizePaintPage();
    if (FAutoRedraw)
        Redraw();
}

void LMyFFTDrawBase::SetMouseCoordFont(const PlotFont& v)
{
    FMouseCoordFont = v;
    FCoordPage->SetPageFont(v);
    ResizePaintPage();
    if (FAutoRedraw)
        DrawPlotsAndLabels();
}

// ---------------------------------------------------------------- layout

void LMyFFTDrawBase::SyncSize()
{
    // The layout runs only when the widget size differs from the size recorded at the last layout.
    // Paint and the size getters call this, so a resize made by Qt alone still yields fresh
    // rectangles.
    if (width() != FOldWidth || height() != FOldHeight) {
        FOldWidth = width();
        FOldHeight = height();
        ResizePaintPage();
    }
}

// One pass of the layout; false when it asks for a pass without some strips.
bool LMyFFTDrawBase::LayoutOnce()
{
    const int W = width();
    const int H = height();
    // The Y label width is added on top of -30. For example, a widest label of 60 pixels gives a
    // left edge of 60 + 4 - 30 = 34.
    int left = -30, yTitleWidth = 0, plotBottom = H, labelBottom = H, top = 0;
    if (FShowXLabel) {
        FXLabelPage->SetPageFont(FAxisLabelFont);
        const QString t = plottext::formatFloat(FXMin, FXLabelFormat, FXLabelPrecision, FXLabelDigits);
        // Leaves 1.2 text heights below the plot for the X labels, measured with the text of
        // FXMin. With H = 250 and a 13-pixel text, plotBottom is int(234.4) = 234.
        plotBottom = int(H - 1.2 * FXLabelPage->TextHeight(t));
    }
    if (FShowXTitle) {
        FXTitlePage->SetPageFont(FAxisTitleFont);
        // The X title strip is two text heights tall and sits under the labels, so both bottoms
        // move up by that amount.
        const int th = 2 * FXTitlePage->TextHeight(FXTitle);
        plotBottom -= th;
        labelBottom -= th;
    }
    if (FShowYLabel) {
        FYLabelPage->SetPageFont(FAxisLabelFont);
        // The Y label width is measured with the larger precision and the larger digit count of
        // the two axes.
        left += widestNumber(*FYLabelPage, QString(), FXLabelFormat, std::max(FXLabelPrecision, FYLabelPrecision),
                             std::max(FXLabelDigits, FYLabelDigits)) +
                4;
    }
    if (FShowYTitle) {
        FYTitlePage->SetPageFont(FAxisTitleFont);
        yTitleWidth = 2 * FYTitlePage->TextHeight(FYTitle);
        left += yTitleWidth;
    }
    if (FShowPlotTitle) {
        FPlotTitlePage->SetPageFont(FPlotTitleFont);
        // A shown title takes two text heights; without a title a 10-pixel margin is kept at the
        // top.
        top = 2 * FPlotTitlePage->TextHeight(FPlotTitle);
    } else {
        top = 10;
    }
    if (FShowCoordinates) {
        FCoordPage->SetPageFont(FMouseCoordFont);
        // The coordinate box sits in the top right corner. It is as wide as the widest "x = "
        // text, two lines plus 10 pixels tall, and starts 4 pixels below the top strip.
        const int cw = widestNumber(*FCoordPage, QStringLiteral("x = "), FYLabelFormat, FYLabelPrecision,
                                    FYLabelDigits);
        const int ch = 2 * FCoordPage->TextHeight(QStringLiteral("x = ")) + 10;
        FCoordPage->SetPageRect(W - cw - 5, top + 4, W - 5, top + ch + 2);
    }
    // The strips tile the widget. The curve page ends 10 pixels short of the right edge, and that
    // 10-pixel column is the right page. The Y title runs from 0, the Y labels from the title to
    // left, and the plot title spans the top.
    const auto setRects = [&] {
        FPlotPage->SetPageRect(left, top, W - 10, plotBottom);
        FXLabelPage->SetPageRect(left, plotBottom, W - 10, labelBottom);
        FXTitlePage->SetPageRect(left, labelBottom, W - 10, H);
        FYLabelPage->SetPageRect(yTitleWidth, top, left, H);
        FYTitlePage->SetPageRect(0, top, yTitleWidth, H);
        FPlotTitlePage->SetPageRect(0, 0, W - 10, top);
        FRightPage->SetPageRect(W - 10, 0, W, H);
    };
    // The layout is accepted when the curve area keeps a positive height and its left edge lies
    // inside the widget.
    if (top < plotBottom && left < W) {
        setRects();
        return true;
    }
    bool again = false;
    // These are the setters' own fields, so switching strips off here stays in force after the
    // layout and changes what later layouts and redraws show.
    if (top > plotBottom && (FShowPlotTitle || FShowXLabel || FShowXTitle)) {
        FShowPlotTitle = FShowXLabel = FShowXTitle = false;
        again = true;
    }
    if (left > W && (FShowYLabel || FShowYTitle)) {
        FShowYLabel = FShowYTitle = false;
        again = true;
    }
    if (again)
        return false;
    // Nothing left to switch off: the control is smaller than any layout, so
    // the curve area keeps at least one pixel and the rest stays empty.
    plotBottom = std::max(plotBottom, top + 1);
    labelBottom = std::max(labelBottom, plotBottom);
    setRects();
    return true;
}

void LMyFFTDrawBase::ResizePaintPage()
{
    FOldWidth = width();
    FOldHeight = height();
    // At most three passes: the first may drop the title and X strips, the
    // second the Y strips; after that nothing is left to drop.
    for (int pass = 0; pass < 3 && !LayoutOnce(); ++pass) {
    }
    // The kept base image still has the old page size. It is dropped here, and PlotBase rebuilds
    // it at the new size when it is next needed.
    DropPlotBase();
    // Each of the kBlockCount blocks is moved to the pixel of its stored value pair, mapped
    // through the new page size.
    for (int i = 0; i < kBlockCount; ++i)
        SetBlockPosition(ScreenX(FBlockX[i]), ScreenY(FBlockY[i]), i);
    FNeedsRedraw = true;
    MarkOverlaysStale();
}

// ---------------------------------------------------------------- painting chain

void LMyFFTDrawBase::Redraw()
{
    SyncSize();
    // FDrawAtPaint must be cleared before drawing, or DrawPlotsAndLabelsNoUpdate would return
    // without drawing anything.
    FNeedsRedraw = false;
    FDrawAtPaint = false;
    // Records the FFT number and sample rate this drawing used, so that paintEvent can detect
    // later changes to either.
    FDrawnFFTNumber = FFTNuimber;
    FDrawnSampleRate = SampleRate;
    DrawPlotsAndLabels();
    DrawTitles();
}

void LMyFFTDrawBase::DrawPlotsAndLabels()
{
    DrawPlotsAndLabelsNoUpdate();
    UpdatePaintPage(FPlotPage.get());
}

void LMyFFTDrawBase::DrawPlotsAndLabelsNoUpdate()
{
    // A deferred draw waits for paintEvent, which calls Redraw and draws everything at once.
    if (FDrawAtPaint)
        return;
    DrawAllPlots();
    DrawXAxisLabels();
    DrawYAxisLabels();
}

void LMyFFTDrawBase::MarkOverlaysStale()
{
    // Composing is left to the next paint event, so several curve draws in a row compose only
    // once. The null check covers the time after CleanUp.
    FOverlaysStale = true;
    if (FPlotPage)
        update(FPlotPage->PageRect);
}

void LMyFFTDrawBase::ComposePlotPage()
{
    // The flag is cleared before the size check, so a mismatch does not make every later paint
    // retry.
    FOverlaysStale = false;
    const QImage& base = PlotBase();
    // The base is null or has another size while the page is empty or not yet rebuilt; the page
    // then keeps its previous image.
    if (base.size() != FPlotPage->ImageSize())
        return;
    // The layers are stacked from this copy of the base: blocks, the optional line, texts and then
    // the curve display, each later layer drawn over the earlier ones. Texts are emptied so that
    // TextPaint starts afresh.
    FPlotPage->Bitmap = base.copy();
    FPlotPage->Texts.clear();
    BlockPaint();
    if (FLineShown)
        LinePaint();
    TextPaint();
    CuveDisplayPaint();
}

void LMyFFTDrawBase::UpdatePaintPage(TPaintPage* page)
{
    if (!page)
        return;
    // Other pages leave a stale curve page to the next screen paint, so one
    // redraw of curves and labels composes it once.
    if (page == FPlotPage.get()) {
        if (FDrawAtPaint)
            MarkOverlaysStale();
        else
            ComposePlotPage();
    }
    // Repainting the curve page or the right page covers the coordinate box, while repainting the
    // coordinate page raises it again; paintEvent reads this flag.
    if (page == FPlotPage.get() || page == FRightPage.get())
        FCoordOnTop = false;
    if (page == FCoordPage.get())
        FCoordOnTop = true;
    update(page->PageRect);
}

void LMyFFTDrawBase::UpdateCurvePage() { UpdatePaintPage(FPlotPage.get()); }

// Strips that are switched off are skipped; the right page and the curve page are always
// repainted, with the curve page last.
void LMyFFTDrawBase::RedrawScreen()
{
    if (FShowXLabel)
        UpdatePaintPage(FXLabelPage.get());
    if (FShowXTitle)
        UpdatePaintPage(FXTitlePage.get());
    if (FShowYLabel)
        UpdatePaintPage(FYLabelPage.get());
    if (FShowYTitle)
        UpdatePaintPage(FYTitlePage.get());
    if (FShowPlotTitle)
        UpdatePaintPage(FPlotTitlePage.get());
    UpdatePaintPage(FRightPage.get());
    UpdatePaintPage(FPlotPage.get());
}

void LMyFFTDrawBase::ClearPlot()
{
    if (FShowXLabel)
        FXLabelPage->ClearPage(FColor);
    if (FShowXTitle)
        FXTitlePage->ClearPage(FColor);
    if (FShowYLabel)
        FYLabelPage->ClearPage(FColor);
    if (FShowYTitle)
        FYTitlePage->ClearPage(FColor);
    if (FShowPlotTitle)
        FPlotTitlePage->ClearPage(FColor);
    FRightPage->ClearPage(FColor);
    // The fill colour is stored as well, so a base image that PlotBase recreates later gets the
    // same colour.
    FPlotBaseFill = toQColor(FColor);
    FPlotBase.fill(FPlotBaseFill);
    FPlotPage->ClearPage(FColor);
    MarkOverlaysStale();
}

// Keeps the left edge, top and height and sets only the width, which is never less than 0. The
// base is dropped to match the new size. The result is always true.
bool LMyFFTDrawBase::SetPlotWidth(int width)
{
    const QRect r = FPlotPage->PageRect;
    FPlotPage->SetPageRect(r.left(), r.top(), r.left() + std::max(0, width), r.top() + r.height());
    DropPlotBase();
    return true;
}

void LMyFFTDrawBase::DropPlotBase()
{
    FPlotBase = QImage();
    FPlotBaseFill = toQColor(FColor);
}

QImage& LMyFFTDrawBase::PlotBase()
{
    // Creates the base image only when none exists and the page has an area. Otherwise it returns
    // the image as it is, which may be null.
    const QSize size = FPlotPage->ImageSize();
    if (FPlotBase.isNull() && !size.isEmpty()) {
        // The base uses RGB32, which has no alpha channel, so every pixel stays opaque.
        FPlotBase = QImage(size, QImage::Format_RGB32);
        FPlotBase.fill(FPlotBaseFill);
    }
    return FPlotBase;
}

void LMyFFTDrawBase::Change()
{
    if (OnChange)
        OnChange(this);
}

bool LMyFFTDrawBase::HoldsLayers() const
{
    // Reports whether any page has made its image or whether a base or kept background image
    // exists.
    for (const TPaintPage* page : {FPlotPage.get(), FXLabelPage.get(), FYLabelPage.get(), FPlotTitlePage.get(),
                                   FXTitlePage.get(), FYTitlePage.get(), FRightPage.get(), FCoordPage.get()})
        if (page && page->Made())
            return true;
    return !FPlotBase.isNull() || !FBackground.isNull();
}

QImage LMyFFTDrawBase::Snapshot()
{
    // The image is filled with the background first, and render() then runs the normal paint event
    // into it.
    QImage out(size(), QImage::Format_RGB32);
    out.fill(toQColor(FColor));
    render(&out);
    return out;
}

void LMyFFTDrawBase::paintEvent(QPaintEvent*)
{
    SyncSize();
    // A change of FFT number or sample rate since the last Redraw forces a full redraw, even when
    // no setter asked for one.
    if (FFTNuimber != FDrawnFFTNumber || SampleRate != FDrawnSampleRate)
        FNeedsRedraw = true;
    if (FNeedsRedraw)
        Redraw();
    if (FOverlaysStale)
        ComposePlotPage();
    QPainter p(this);
    // The strips are drawn first and the curve page last. Each page copies only its BitmapRect
    // part to the top left corner of its rectangle.
    for (TPaintPage* page : {FPlotTitlePage.get(), FYTitlePage.get(), FYLabelPage.get(), FXTitlePage.get(),
                             FXLabelPage.get(), FRightPage.get(), FPlotPage.get()}) {
        if (!page->BitmapRect.isEmpty())
            p.drawImage(page->PageRect.topLeft(), page->Canvas(), page->BitmapRect);
    }
    // The coordinate box goes over the curves only while the flag says it is on top.
    if (FCoordOnTop && !FCoordPage->BitmapRect.isEmpty())
        p.drawImage(FCoordPage->PageRect.topLeft(), FCoordPage->Canvas(), FCoordPage->BitmapRect);
    if (FZoomBoxShown && FZoomRect) {
        // Inverting the pixels under a dotted outline, as the box is drawn and erased by inversion.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // The rectangle is shrunk by one pixel on the right and bottom so that the outline stays
        // inside the box's pixels.
        p.drawRect(FZoomRect->adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------------- platform mouse events

void LMyFFTDrawBase::mousePressEvent(QMouseEvent* e)
{
    // Each mouse handler converts the position to whole pixels and maps the Qt button and
    // modifiers to the plot's own types before calling the handler, if one is set.
    const QPoint pos = e->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(this, mouseButtonFromQt(e->button()), shiftStateFromQt(e->modifiers(), e->buttons()), pos.x(),
                    pos.y());
}

void LMyFFTDrawBase::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (OnMouseMove)
        OnMouseMove(this, shiftStateFromQt(e->modifiers(), e->buttons()), pos.x(), pos.y());
}

void LMyFFTDrawBase::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (OnMouseUp)
        OnMouseUp(this, mouseButtonFromQt(e->button()), shiftStateFromQt(e->modifiers(), e->buttons()), pos.x(),
                  pos.y());
}

void LMyFFTDrawBase::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click reports the click and then a press marked as double.
    if (OnDblClick)
        OnDblClick(this);
    // The press reported here carries ssDouble on top of the normal shift state.
    const QPoint pos = e->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(this, mouseButtonFromQt(e->button()),
                    TShiftState(shiftStateFromQt(e->modifiers(), e->buttons()) | ssDouble), pos.x(), pos.y());
}
