/*
 * Exercises the FFT response plot controls with Google Test: number formatting for axis and
 * read-out texts, curves stored by number, the mapping between plot values and pixels, the layout
 * of the pages that hold labels and curves, band handles with their read-outs, the fill path under
 * a response curve, mouse navigation, and what a repaint shows. Most tests build an
 * LMyFFTDrawHpLp6dB, apply the form's settings through applyFormSettings, draw or set something,
 * and then check the texts collected on a TPaintPage or compare painted snapshots. Many expected
 * numbers rest on those settings' limits, X 966 to 3840 and -18 to +18 dB, and on gridX for a
 * frequency's X value.
 */
#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/LMyFFTDrawPhase.h"
#include "controls/PlotText.h"
#include "controls/PlotFormSettings.h"
#include "controls/curve/BandResponse.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

using plottest::applyFormSettings;
using plottest::gridX;

namespace {

// Collects a page's strings in the order they were added, so a test can compare the whole text
// list of a page at once.
std::vector<QString> texts(const TPaintPage* page)
{
    std::vector<QString> out;
    for (const PageText& t : page->Texts)
        out.push_back(t.Text);
    return out;
}

// Returns the first text on the page equal to the given string, or null when none matches; the
// pointer points into the page's own Texts list.
const PageText* findText(const TPaintPage* page, const QString& text)
{
    for (const PageText& t : page->Texts)
        if (t.Text == text)
            return &t;
    return nullptr;
}

// 4096 copies of one value: a level curve with the point count these plots use for their FFT data.
std::vector<double> flat(double v = 0.0) { return std::vector<double>(4096, v); }

} // namespace

// ------------------------------------------------------------ number texts

TEST(PlotText, GeneralFormatAndReadoutLines)
{
    using plottext::formatFloat;
    // Integral results print without a fraction, and 20.0000000155 at 4 digits rounds to 20.
    // Values too large or too small for the digits switch to exponent form with a signed
    // four-digit exponent, as 12700 becomes 1.27E+0004.
    EXPECT_EQ(formatFloat(18, sffGeneral, 5, 4), "18");
    EXPECT_EQ(formatFloat(20.0000000155, sffGeneral, 4, 4), "20");
    EXPECT_EQ(formatFloat(-90, sffGeneral, 5, 4), "-90");
    EXPECT_EQ(formatFloat(2048.37, sffGeneral, 4, 4), "2048");
    EXPECT_EQ(formatFloat(-3.256, sffGeneral, 5, 4), "-3.256");
    EXPECT_EQ(formatFloat(0.00012345, sffGeneral, 5, 4), "0.00012345");
    EXPECT_EQ(formatFloat(M_PI * 1e-100, sffGeneral, 5, 4), "3.1416E-0100");
    EXPECT_EQ(formatFloat(12700, sffGeneral, 4, 4), "1.27E+0004");
    EXPECT_EQ(formatFloat(0, sffGeneral, 4, 4), "0");

    // From 1000 up a frequency switches to KHz with two decimals, and below that it shows one
    // decimal in Hz. A gain keeps a leading space where a plus sign would go, and Q always shows
    // two decimals.
    EXPECT_EQ(plottext::frequencyLine(999.9f), "999.9Hz");
    EXPECT_EQ(plottext::frequencyLine(1000.0f), "1.00KHz");
    EXPECT_EQ(plottext::frequencyLine(31.5f), "31.5Hz");
    EXPECT_EQ(plottext::gainLine(0.0), " 0.0dB");
    EXPECT_EQ(plottext::gainLine(-12.5), "-12.5dB");
    EXPECT_EQ(plottext::qLine(0.4), "Q:0.40");
}

TEST(PlotText, PointSeparatorInEveryLocale)
{
    // Saves the C locale for restoring at the end, then switches both the C and the Qt default
    // locales to German, whose decimal separator is a comma.
    const std::string old = std::setlocale(LC_ALL, nullptr);
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The texts must still use a point for decimals and a comma for thousands, as in 1,234.50,
    // whatever locale the process runs in.
    EXPECT_EQ(plottext::formatFloat(-3.256, sffGeneral, 5, 4), "-3.256");
    EXPECT_EQ(plottext::formatFloat(1234.5, sffNumber, 5, 2), "1,234.50");
    EXPECT_EQ(plottext::qLine(1.5), "Q:1.50");
    // Restores both locales so that later tests format in the C locale.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, old.c_str());
    // setlocale returns null when the locale is not installed; the checks still ran against the Qt
    // default and the log records this.
    if (!german)
        GTEST_LOG_(INFO) << "de_DE locale not installed; checked with the Qt default locale only";
}

// ------------------------------------------------------------ curves and mapping

TEST(FftDrawCurves, AddReplaceAndRemoveByNumber)
{
    // A second call with a number already held replaces the points but keeps the colour and style
    // from the first call.
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    // The calls go through the ResponseGraph base so that the test covers that interface, not only
    // the concrete class.
    ResponseGraph& graph = plot;
    auto a = flat(1.0), b = flat(-2.0);

    // FFTDraw returns false when it adds a new curve and true when it replaces one. Colour 0x80
    // and style 0 here stay with curve 12.
    EXPECT_FALSE(graph.FFTDraw(a.data(), 4096, 12, 0x80, 0));
    EXPECT_FALSE(graph.FFTDraw(a.data(), 4096, 3, 0xFF, 0));
    // Newest at the head, so it is drawn first and lies under the older one.
    ASSERT_EQ(plot.PlotList().size(), 2u);
    // The head entry holds Id 3, the curve added last.
    EXPECT_EQ(plot.PlotList().Members().front().Id, 3);

    // Same number again: new points, the first call's colour and style.
    EXPECT_TRUE(graph.FFTDraw(b.data(), 100, 12, 0xFFFF, 3));
    // The out-parameters start at values the getters must overwrite.
    TColor colour = 0;
    int style = -1, count = 0;
    std::vector<double> y;
    ASSERT_TRUE(plot.GetPlotColor(colour, 12));
    ASSERT_TRUE(plot.GetPlotStyle(style, 12));
    ASSERT_TRUE(plot.GetPlotNumPoints(count, 12));
    ASSERT_TRUE(plot.GetPlotY(y, 12));
    EXPECT_EQ(colour, 0x80u);
    // Style 0 comes from the first call, not the 3 passed with the replacement.
    EXPECT_EQ(style, 0);
    // The new count of 100 replaces 4096, and the stored Y values shrink to match it.
    EXPECT_EQ(count, 100);
    EXPECT_EQ(y.size(), 100u);
    EXPECT_EQ(y[50], -2.0);
    std::vector<double> x;
    // This overload gives each point its index as X, so the last of 100 points lies at 99.
    ASSERT_TRUE(plot.GetPlotX(x, 12));
    EXPECT_EQ(x[99], 99.0);

    // Removing an absent number returns false. After a removal, the getters report the curve as
    // missing.
    EXPECT_TRUE(graph.RemovePlot(12));
    EXPECT_FALSE(graph.RemovePlot(12));
    EXPECT_FALSE(plot.GetPlotNumPoints(count, 12));
    // Only curve 3 remains.
    EXPECT_EQ(plot.PlotList().size(), 1u);
}

TEST(FftDrawCurves, EvenlySpacedOverloadHandlesShortCurves)
{
    // The overload with two limits spreads X evenly from the first limit to the second. With 3
    // points the step is (20 - 10) / 2 = 5.
    LMyFFTDrawHpLp6dB plot;
    const double y[3] = {1, 2, 3};
    plot.FFTDraw(y, 3, 10.0, 20.0, 1, 0xFF, 0);
    // A single point sits at the start value 10 alone, and zero points must also be accepted.
    plot.FFTDraw(y, 1, 10.0, 20.0, 2, 0xFF, 0);
    plot.FFTDraw(y, 0, 10.0, 20.0, 3, 0xFF, 0);
    std::vector<double> x;
    ASSERT_TRUE(plot.GetPlotX(x, 1));
    EXPECT_EQ(x, (std::vector<double>{10, 15, 20}));
    ASSERT_TRUE(plot.GetPlotX(x, 2));
    EXPECT_EQ(x, (std::vector<double>{10}));
    plot.Snapshot(); // draws the empty and the single-point curve without fault
}

TEST(FftDrawCurves, FrequencyMappingAndBack)
{
    // Checks the mapping from values to curve-area pixels and back again.
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    // Width and height of the curve area after the form's layout; the asserts make sure there is
    // room to draw.
    const int w = plot.GetPlotWidth();
    const int h = plot.GetPlotHeight();
    ASSERT_GT(w, 900);
    ASSERT_GT(h, 200);
    // FrequencyX and the test's gridX must agree at the low end, the middle and the top of the
    // audio band.
    for (double f : {20.0, 1000.0, 20000.0})
        EXPECT_NEAR(plot.FrequencyX(f), gridX(f), 1e-9) << f;
    // 1000 Hz lies at 4096 * 3 / log10(48000) ≈ 2624.94: the logarithm of the frequency, scaled so
    // that 48000 would reach point 4096.
    EXPECT_NEAR(gridX(1000.0), 2624.94, 0.01);
    // X 966 maps to the left edge and 3840 to the right edge. +18 dB maps to the top row and -18
    // dB to the bottom row, because screen Y grows downwards, so 0 dB lies halfway.
    EXPECT_DOUBLE_EQ(plot.ScreenX(966), 0.0);
    EXPECT_DOUBLE_EQ(plot.ScreenX(3840), w);
    EXPECT_DOUBLE_EQ(plot.ScreenY(18), 0.0);
    EXPECT_DOUBLE_EQ(plot.ScreenY(-18), h);
    EXPECT_DOUBLE_EQ(plot.ScreenY(0), h / 2.0);

    // A client pixel of the control maps back to the value drawn there.
    const double x1k = gridX(1000.0);
    // ScreenX is relative to the curve area, so adding GetPlotLeft gives a client coordinate;
    // PlotX takes a client coordinate and undoes the same offset.
    const double sx = plot.GetPlotLeft() + plot.ScreenX(x1k);
    EXPECT_NEAR(plot.PlotX(sx), x1k, 1e-9);
    // Inverting the log mapping, 48000 raised to X / 4096 gives the frequency back.
    EXPECT_NEAR(std::pow(48000.0, plot.PlotX(sx) / 4096.0), 1000.0, 1e-6);
    // PlotY likewise expects a client Y that already includes GetPlotTop.
    EXPECT_NEAR(plot.PlotY(plot.GetPlotTop() + plot.ScreenY(-6.5)), -6.5, 1e-9);
}

TEST(FftDrawCurves, AutoScaleAndLogFormatFixes)
{
    // The limits follow the data here. All X values equal 5, so the X range is widened to 5..6
    // rather than left at zero width, while Y takes the data's 1..3.
    LMyFFTDrawHpLp6dB plot;
    const double x[3] = {5, 5, 5}, y[3] = {1, 2, 3};
    plot.FFTDraw(x, y, 3, 1, 0xFF, 0);
    EXPECT_EQ(plot.XMax(), 6);
    EXPECT_EQ(plot.XMin(), 5);
    EXPECT_EQ(plot.YMax(), 3);
    EXPECT_EQ(plot.YMin(), 1);
    plot.RemovePlot(1);
    // With no curve left, the X limits fall back to -1..1.
    EXPECT_EQ(plot.XMax(), 1);
    EXPECT_EQ(plot.XMin(), -1);

    LMyFFTDrawHpLp6dB logPlot;
    // With auto-scale off, a maximum of -5 cannot serve a log axis, and switching to Log replaces
    // the limits with 1..10.
    logPlot.SetXAutoScale(false);
    logPlot.SetXMax(-5);
    logPlot.SetXAxisFormat(TMyAxisFormat::Log);
    EXPECT_EQ(logPlot.XMax(), 10);
    EXPECT_EQ(logPlot.XMin(), 1);
    logPlot.SetXAxisFormat(TMyAxisFormat::Linear);
    // A linear minimum of 0 is also unusable on a log axis. The minimum becomes 100, one tenth of
    // the maximum 1000.
    logPlot.SetXYMinMax(0, 1000, -1, 1);
    logPlot.SetXAxisFormat(TMyAxisFormat::Log);
    EXPECT_EQ(logPlot.XMin(), 100);
}

TEST(FftDrawProperties, SettersClampTheirValues)
{
    LMyFFTDrawHpLp6dB plot;
    // Point size is kept within 1..10, grid counts and tick lengths are kept at zero or above, and
    // the vertical tick length is capped at the control's height.
    plot.SetPointSize(0);
    EXPECT_EQ(plot.PointSize(), 1);
    plot.SetPointSize(25);
    EXPECT_EQ(plot.PointSize(), 10);
    plot.SetNumHorzGrid(-3);
    EXPECT_EQ(plot.NumHorzGrid(), 0);
    plot.SetHorzTickLength(-4);
    EXPECT_EQ(plot.HorzTickLength(), 0);
    plot.SetVertTickLength(100000);
    EXPECT_EQ(plot.VertTickLength(), plot.height());
}

TEST(FftDrawProperties, CopyKeepsItsOwnSampleRate)
{
    // AssignPlot copies curves and settings from another plot but leaves the destination's
    // SampleRate as it was.
    LMyFFTDrawHpLp6dB source;
    applyFormSettings(source);
    auto y = flat(3.0);
    source.FFTDraw(y.data(), 4096, 12, 0x80, 0);
    LMyFFTDrawHpLp6dB copy;
    copy.SampleRate = TSampleRate::n192000;
    copy.AssignPlot(&source);
    EXPECT_EQ(copy.SampleRate, TSampleRate::n192000);
    // 966 and 11 come from the form settings on the source, copied across.
    EXPECT_EQ(copy.XMin(), 966);
    EXPECT_EQ(copy.NumHorzGrid(), 11);
    int n = 0;
    EXPECT_TRUE(copy.GetPlotNumPoints(n, 12));
    EXPECT_EQ(n, 4096);
}

// ------------------------------------------------------------ layout

TEST(FftDrawLayout, TooSmallControlDropsStripsWithoutHanging)
{
    // Each size is too small for one or more strips. The layout must still finish and leave a
    // curve area of zero or more pixels.
    LMyFFTDrawHpLp6dB plot;
    plot.SetShowPlotTitle(true);
    plot.SetShowXTitle(true);
    // 1070x0 and 3x3 leave no room at all, and 20x255 is too narrow for the Y labels.
    for (QSize size : {QSize(1070, 20), QSize(1070, 5), QSize(1070, 0), QSize(20, 255), QSize(3, 3)}) {
        plot.resize(size);
        plot.ResizePaintPage();
        plot.Redraw();
        EXPECT_GE(plot.GetPlotHeight(), 0) << size.width() << "x" << size.height();
        EXPECT_GE(plot.GetPlotWidth(), 0);
    }
    // The strips that did not fit are switched off and stay off after the control grows again.
    EXPECT_FALSE(plot.ShowPlotTitle());
    EXPECT_FALSE(plot.ShowXLabel());
    EXPECT_FALSE(plot.ShowXTitle());
    EXPECT_FALSE(plot.ShowYLabel());
    // Back at full size, with the strips off, the curve area starts at row 10 and fills the
    // remaining 245 of the 255 rows.
    plot.resize(1070, 255);
    plot.Snapshot();
    EXPECT_EQ(plot.GetPlotTop(), 10);
    EXPECT_EQ(plot.GetPlotHeight(), 245);
}

// A plot laid out and set up but never painted holds no image; its first
// paint makes the layers and shows what a plot drawn at once shows.
TEST(FftDrawLayout, LayersAreMadeAtTheFirstPaintNotByTheLayout)
{
    // Both plots get the same calls, with auto-redraw off and the drawing deferred to the next
    // paint.
    LMyFFTDrawHpLp6dB waiting;
    LMyFFTDrawHpLp6dB drawn;
    auto y = flat(6.0);
    for (LMyFFTDrawHpLp6dB* plot : {&waiting, &drawn}) {
        plot->resize(1070, 255);
        plot->ResizePaintPage();
        plot->SetAutoRedraw(false);
        plot->DrawAtNextPaint();
        plot->SetYAutoScale(false);
        plot->SetXAutoScale(false);
        plot->SetXMin(966);
        plot->SetXMax(3840);
        plot->SetYLabelPrecision(5);
        plot->SetGridColor(0x580000);
        plot->FFTDraw(y.data(), 4096, 12, 0x00FF00, 0);
        plot->DrawBlock(6.0, gridX(1000.0), 0xFF, 0, false, 1);
        // Like DrawAtNextPaint, this leaves the work to the paint, so no layer image is made here.
        plot->ResumeAutoRedrawAtPaint();
    }
    // ResizePaintPage has laid the pages out, yet no layers exist until something paints.
    EXPECT_FALSE(waiting.HoldsLayers());
    EXPECT_FALSE(waiting.PlotPage()->PageRect.isEmpty()) << "laid out all the same";
    // Redraw makes the layers at once.
    drawn.Redraw();
    EXPECT_TRUE(drawn.HoldsLayers());
    // Snapshot paints the waiting plot and makes its layers; the image must match that of the plot
    // drawn at once.
    const QImage shown = waiting.Snapshot();
    EXPECT_TRUE(waiting.HoldsLayers());
    EXPECT_EQ(shown, drawn.Snapshot());
}

TEST(FftDrawLayout, PagesOfAChannelPlot)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    // In this layout the curve page starts 10 rows down and ends at column 1060. A 10-pixel strip
    // fills the rest of the 1070 width on the right, the X labels sit directly under the curve
    // page and share its left edge, and the Y labels end where the curve page begins.
    const QRect r = plot.PlotPage()->PageRect;
    EXPECT_EQ(r.top(), 10);
    EXPECT_EQ(r.left() + r.width(), 1060);
    EXPECT_EQ(plot.RightPage()->PageRect, QRect(1060, 0, 10, 255));
    EXPECT_EQ(plot.XLabelPage()->PageRect.top(), r.top() + r.height());
    EXPECT_EQ(plot.XLabelPage()->PageRect.left(), r.left());
    EXPECT_EQ(plot.YLabelPage()->PageRect.left() + plot.YLabelPage()->PageRect.width(), r.left());
}

// ------------------------------------------------------------ axes and labels

TEST(FftDrawAxes, YLabelsInBothViews)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    plot.Redraw();
    // In the gain view the first two labels are the top and bottom limits, followed by the grid
    // lines from the bottom up in 6 dB steps.
    EXPECT_EQ(texts(plot.YLabelPage()),
              (std::vector<QString>{"+18dB", "-18dB", "-12dB", "-6dB", "0dB", "+6dB", "+12dB"}));
    // The bottom label's lower edge meets the bottom of the curve area.
    const int th = plot.YLabelPage()->TextHeight("0");
    // The bottom label is raised by its text height so that it ends at the bottom of the curve
    // area, while the top label starts at row 0.
    EXPECT_EQ(findText(plot.YLabelPage(), "-18dB")->Y, plot.GetPlotHeight() - th);
    EXPECT_EQ(findText(plot.YLabelPage(), "+18dB")->Y, 0);

    // With true, the settings give the phase view: limits ±180, labels without a unit, and a line
    // every 90.
    applyFormSettings(plot, true);
    plot.Redraw();
    EXPECT_EQ(texts(plot.YLabelPage()), (std::vector<QString>{"+180", "-180", "-90", "0", "+90"}));

    // With no horizontal grid, only the two limit labels remain, and the labels update without an
    // explicit Redraw.
    plot.SetNumHorzGrid(0);
    EXPECT_EQ(texts(plot.YLabelPage()), (std::vector<QString>{"+180", "-180"}));
}

TEST(FftDrawAxes, XLabelCountFollowsTheControlWidth)
{
    LMyFFTDrawHpLp6dB plot;
    // The third argument is the control width. Below 800 only the decade labels are drawn; from
    // 800 up, the 20K label and the 2 and 5 steps between decades are added.
    applyFormSettings(plot, false, 799);
    plot.Redraw();
    EXPECT_EQ(texts(plot.XLabelPage()), (std::vector<QString>{"20Hz", "100Hz", "1KHz", "10KHz"}));
    applyFormSettings(plot, false, 800);
    plot.Redraw();
    EXPECT_EQ(texts(plot.XLabelPage()), (std::vector<QString>{"20Hz", "100Hz", "1KHz", "10KHz", "20KHz", "50Hz",
                                                              "200Hz", "500Hz", "2KHz", "5KHz"}));
    // Centred on the frequency's column.
    const PageText* k1 = findText(plot.XLabelPage(), "1KHz");
    const int tw = plot.XLabelPage()->TextWidth("1KHz");
    // Each label's left edge is its frequency's column less half the text width, truncated to an
    // int, and it sits one row below the top of its page.
    EXPECT_EQ(k1->X, int(plot.ScreenX(gridX(1000.0)) - 0.5 * tw));
    EXPECT_EQ(k1->Y, 1);
}

TEST(FftDrawAxes, ExtremeLimitsDrawInBoundedTime)
{
    // Extreme limits with a huge grid count must still paint and return; the test passes if it
    // finishes.
    LMyFFTDrawHpLp6dB plot;
    plot.SetXAutoScale(false);
    plot.SetYAutoScale(false);
    plot.SetNumHorzGrid(5000);
    // The grid count is capped at 1000.
    EXPECT_EQ(plot.NumHorzGrid(), 1000);
    plot.SetYAxisFormat(TMyAxisFormat::Log);
    plot.SetXAxisFormat(TMyAxisFormat::Log);
    // Log axes spanning 600 decades, then linear limits near the largest doubles, whose span of
    // 2e308 overflows to infinity.
    plot.SetXYMinMax(1e-300, 1e300, 1e-300, 1e300);
    plot.Redraw();
    plot.SetXYMinMax(-1e308, 1e308, -1e308, 1e308);
    plot.SetYAxisFormat(TMyAxisFormat::Linear);
    plot.SetXAxisFormat(TMyAxisFormat::Linear);
    plot.SetXYMinMax(-1e308, 1e308, -1e308, 1e308);
    auto y = flat(5.0);
    plot.FFTDraw(y.data(), 4096, 1, 0xFF, 0);
    plot.Snapshot();
    SUCCEED();
}

// ------------------------------------------------------------ band handles

TEST(FftDrawHandles, PlacedAtTheirValuesWithTheirNumbers)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    ResponseGraph& graph = plot;
    const double x = gridX(1000.0);
    // Slot 0 with shape 1 shows its number, one more than the slot. Shape 3 at 80 Hz is labelled
    // HPF and shape 2 at 12 kHz LPF, without slot numbers.
    graph.DrawBlock(6.0, x, 0xFF, 0, false, 1);
    graph.DrawBlock(0.0, gridX(80.0), 0xFFFF, 10, false, 3);
    graph.DrawBlock(0.0, gridX(12000.0), 0xFFFF, 11, false, 2);
    // Rebuilds the curve page's texts from the handles.
    plot.UpdateCurvePage();

    const QPoint p = plot.GetBlockPos(0);
    // A handle's position is its value in curve-area pixels, truncated.
    EXPECT_EQ(p, QPoint(int(plot.ScreenX(x)), int(plot.ScreenY(6.0))));
    const PageText* label = findText(plot.PlotPage(), "1");
    ASSERT_NE(label, nullptr);
    // The number is drawn 3 pixels left of and 23 pixels above the handle's centre; HPF is drawn 8
    // pixels to the left.
    EXPECT_EQ(label->X, int(plot.ScreenX(x) - 3));
    EXPECT_EQ(label->Y, int(plot.ScreenY(6.0) - 23));
    const PageText* hpf = findText(plot.PlotPage(), "HPF");
    ASSERT_NE(hpf, nullptr);
    EXPECT_EQ(hpf->X, int(plot.ScreenX(gridX(80.0)) - 8));
    EXPECT_NE(findText(plot.PlotPage(), "LPF"), nullptr);
    EXPECT_EQ(findText(plot.PlotPage(), "11"), nullptr) << "slot 10 carries no number with the HPF shape";
}

TEST(FftDrawHandles, HitTestingFromMouseEventPositions)
{
    // What the main window's handlers do with an event's position: take it into
    // curve-area pixels and compare columns with the handle's.
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    plot.DrawBlock(-3.0, gridX(250.0), 0xFF00, 2, false, 1);
    const QPoint h = plot.GetBlockPos(2);
    // Hit test as in the window: the column must be within 4 pixels of the handle's, and the level
    // within 2 dB.
    const auto hits = [&](int clientX, int clientY) {
        const int mx = clientX - plot.GetPlotLeft();
        const double level = plot.PlotY(clientY);
        return std::abs(mx - h.x()) < 5 && std::abs(level - (-3.0)) < 2;
    };
    const int cx = plot.GetPlotLeft() + h.x();
    const int cy = plot.GetPlotTop() + h.y();
    EXPECT_TRUE(hits(cx, cy));
    EXPECT_TRUE(hits(cx + 4, cy));
    EXPECT_TRUE(hits(cx - 4, cy));
    // Five pixels off misses in either direction, because the test is strictly less than 5.
    EXPECT_FALSE(hits(cx + 5, cy));
    EXPECT_FALSE(hits(cx - 5, cy));
    // PlotX of the handle's client column lands within one pixel's worth of X units of the
    // handle's value, the loss from truncating the position.
    EXPECT_NEAR(plot.PlotX(cx), gridX(250.0), (3840 - 966) / double(plot.GetPlotWidth()));
}

TEST(FftDrawHandles, PositionsFollowResizeButNotLimitChanges)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    plot.DrawBlock(0.0, gridX(1000.0), 0xFF, 0, false, 1);
    const QPoint before = plot.GetBlockPos(0);
    plot.SetXYMinMax(1000, 3000, -18, 18);
    // The stored position stays as it was after a limit change but follows the new width after a
    // resize.
    EXPECT_EQ(plot.GetBlockPos(0), before);
    plot.resize(600, 255);
    // The result is discarded; the call is made so the layout takes the new size before the
    // position is read.
    plot.GetPlotWidth();
    EXPECT_EQ(plot.GetBlockPos(0).x(), int(plot.ScreenX(gridX(1000.0))));
    EXPECT_NE(plot.GetBlockPos(0), before);
}

TEST(FftDrawHandles, CircleReadoutsFollowTheFilterType)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    // With the parameter display on, each handle shows read-out lines chosen by the type code
    // passed to SetBlockParameter.
    plot.SetParameterDisplay(true);
    struct Case { int code; std::vector<QString> lines; };
    const std::vector<Case> cases = {
        {1, {"Q:1.00", "1.00KHz", " 3.0dB"}}, // read-out type 0
        {7, {"1.00KHz"}},                      // 5: frequency only
        {17, {"Q:1.00", "1.00KHz"}},           // 6
        {4, {"1.00KHz"}},                      // 3
        {10, {"Q:1.00", "1.00KHz"}},           // 9
    };
    for (const Case& c : cases) {
        // Each pass redraws the same handle and replaces its parameters, so only one handle's
        // texts are on the page.
        plot.DrawBlock(3.0, gridX(1000.0), 0xFF, 0, false, 1);
        plot.SetBlockParameter(0, 1000.0, 3.0, 1.0, c.code);
        plot.UpdateCurvePage();
        std::vector<QString> got = texts(plot.PlotPage());
        got.erase(got.begin()); // the handle's number
        EXPECT_EQ(got, c.lines) << "type code " << c.code;
    }
    // The handle at the selected band's read-out position shows no white read-out.
    plot.DrawParam(0, 3.0, gridX(1000.0), 1000.0f, 1.0, 0xFFFF);
    plot.UpdateCurvePage();
    EXPECT_EQ(texts(plot.PlotPage()), (std::vector<QString>{"1"}));
}

// ------------------------------------------------------------ selected read-out and fill

TEST(FftDrawReadout, RowsAboveOrBelowThePoint)
{
    // The selected read-out stacks Q, frequency and gain 20 pixels left of the point. Rows lie 13
    // pixels apart: from sy - 69 to sy - 43 is two rows.
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    ResponseGraph& graph = plot;
    const double x = gridX(999.9);
    // Read-out type 0 at 0 dB shows all three lines, above the point.
    graph.DrawParam(0, 0.0, x, 999.9f, 0.4, 0xFFFF);
    graph.SetCurveDisplay(true);
    plot.UpdateCurvePage();
    const int sx = int(plot.ScreenX(x) - 20);
    const double sy = plot.ScreenY(0.0);
    ASSERT_EQ(texts(plot.PlotPage()), (std::vector<QString>{"Q:0.40", "999.9Hz", " 0.0dB"}));
    EXPECT_EQ(plot.PlotPage()->Texts[0].X, sx);
    EXPECT_EQ(plot.PlotPage()->Texts[0].Y, int(sy - 69));
    EXPECT_EQ(plot.PlotPage()->Texts[2].Y, int(sy - 43));

    // Type 3 shows the frequency only. At a positive level the line goes 20 pixels below the
    // point, and at a negative level it goes 43 pixels above.
    graph.DrawParam(3, 6.0, x, 1000.0f, 0.7, 0xFFFF);
    plot.UpdateCurvePage();
    ASSERT_EQ(texts(plot.PlotPage()), (std::vector<QString>{"1.00KHz"}));
    EXPECT_EQ(plot.PlotPage()->Texts[0].Y, int(plot.ScreenY(6.0) + 20));

    graph.DrawParam(3, -6.0, x, 1000.0f, 0.7, 0xFFFF);
    plot.UpdateCurvePage();
    EXPECT_EQ(plot.PlotPage()->Texts[0].Y, int(plot.ScreenY(-6.0) - 43));

    // With the curve display off, no read-out is drawn.
    graph.SetCurveDisplay(false);
    plot.UpdateCurvePage();
    EXPECT_TRUE(plot.PlotPage()->Texts.empty());
}

// Near an edge of the curve page the read-out moves in and shows whole, as on
// the narrow Dante crossover plots with their low-pass at 20.16 kHz.
TEST(FftDrawReadout, StaysWholeNearTheEdgesOfThePage)
{
    struct Case
    {
        int width;
        float hz;
        const char* line;
    };
    // Each case puts the read-out near an edge of the page, at a narrow width of 276 or the full
    // 1070.
    const Case cases[] = {{276, 20160.0f, "20.16KHz"}, {276, 19.7f, "19.7Hz"}, {1070, 20160.0f, "20.16KHz"}};
    for (const Case& c : cases) {
        LMyFFTDrawHpLp6dB plot;
        applyFormSettings(plot, false, c.width);
        // Both frequencies lie within these wider limits, close to the edges of the curve page.
        plot.SetXYMinMax(866, 4140, -18, 18);
        ResponseGraph& graph = plot;
        graph.DrawParam(3, 0.0, gridX(c.hz), c.hz, 0.7, 0xFFFF);
        graph.SetCurveDisplay(true);
        plot.UpdateCurvePage();
        const TPaintPage& page = *plot.PlotPage();
        ASSERT_EQ(texts(&page), (std::vector<QString>{QString::fromLatin1(c.line)})) << c.width << " " << c.hz;
        EXPECT_GE(page.Texts[0].X, 0) << c.width << " " << c.hz;
        // The read-out's width is measured with the page's face at 11 pixels, and the text must
        // fit between column 0 and the page width.
        QFont readoutFont = page.CanvasFont;
        readoutFont.setPixelSize(11); // 8 pt
        const int textWidth = QFontMetrics(readoutFont).horizontalAdvance(page.Texts[0].Text);
        EXPECT_LE(page.Texts[0].X + textWidth, page.Width()) << c.width << " " << c.hz;
    }
}

TEST(FftDrawReadout, TwinDiffersOnlyInItsReadoutRules)
{
    // The gain plot and the phase twin share LMyFFTDrawBase and differ only in which read-out
    // types show Q.
    LMyFFTDrawHpLp6dB main;
    LMyFFTDrawPhase twin;
    for (LMyFFTDrawBase* plot : {static_cast<LMyFFTDrawBase*>(&main), static_cast<LMyFFTDrawBase*>(&twin)}) {
        applyFormSettings(*plot);
        plot->DrawParam(7, 3.0, gridX(500.0), 500.0f, 2.0, 0xFFFF);
        plot->SetCurveDisplay(true);
        plot->UpdateCurvePage();
    }
    // Type 7 shows only the frequency on the main plot but Q and frequency on the twin; type 10 is
    // the reverse.
    EXPECT_EQ(texts(main.PlotPage()), (std::vector<QString>{"500.0Hz"}));
    EXPECT_EQ(texts(twin.PlotPage()), (std::vector<QString>{"Q:2.00", "500.0Hz"}));
    for (LMyFFTDrawBase* plot : {static_cast<LMyFFTDrawBase*>(&main), static_cast<LMyFFTDrawBase*>(&twin)}) {
        plot->DrawParam(10, 3.0, gridX(500.0), 500.0f, 2.0, 0xFFFF);
        plot->UpdateCurvePage();
    }
    EXPECT_EQ(texts(main.PlotPage()), (std::vector<QString>{"Q:2.00", "500.0Hz"}));
    EXPECT_EQ(texts(twin.PlotPage()), (std::vector<QString>{"500.0Hz"}));
}

TEST(FftDrawReadout, FillClosesByReadoutType)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    // A flat curve with a 6 dB step from point 2000 to point 2199.
    std::vector<double> curve(4096, 0.0);
    for (int i = 2000; i < 2200; ++i)
        curve[std::size_t(i)] = 6.0;
    // X 10 and 20000 lie outside the 966..3840 view, so the closing lines run off the curve area
    // at both ends.
    const double x10 = plot.ScreenX(10), x20k = plot.ScreenX(20000), y0 = plot.ScreenY(0);
    const double yTop = plot.ScreenY(18), yBottom = plot.ScreenY(-18);
    // The last points of the path; a line to the point the path stands at adds none.
    const auto tail = [&](int elements) {
        const QPainterPath path = plot.FillPath(curve.data(), 4096);
        std::vector<QPointF> out;
        for (int i = path.elementCount() - elements; i < path.elementCount(); ++i)
            out.push_back(QPointF(path.elementAt(i).x, path.elementAt(i).y));
        EXPECT_EQ(path.fillRule(), Qt::OddEvenFill);
        return out;
    };
    using P = std::vector<QPointF>;
    // Before any read-out the fill closes along 0 dB.
    EXPECT_EQ(tail(2), (P{{x10, y0}, {x20k, y0}}));
    // Type 1 at 0 dB closes back along 0 dB to the left end, then rises to the top.
    plot.DrawParam(1, 0.0, 2000, 1000.0f, 1.0, 0xFFFF);
    EXPECT_EQ(tail(3), (P{{x20k, y0}, {x10, y0}, {x10, yTop}}));
    // At a negative level the same type ends at the bottom-left corner instead.
    plot.DrawParam(1, -1.0, 2000, 1000.0f, 1.0, 0xFFFF);
    EXPECT_EQ(tail(1), (P{{x10, yBottom}}));
    // Type 2 rises to the top at the right end before closing along 0 dB.
    plot.DrawParam(2, 2.0, 2000, 1000.0f, 1.0, 0xFFFF);
    EXPECT_EQ(tail(3), (P{{x20k, yTop}, {x20k, y0}, {x10, y0}}));
    // Type 4 runs down the right end and closes along the bottom edge.
    plot.DrawParam(4, 2.0, 2000, 1000.0f, 1.0, 0xFFFF);
    EXPECT_EQ(tail(3), (P{{x20k, y0}, {x20k, yBottom}, {x10, yBottom}}));
    // No closing lines: the path ends with the spline's last point.
    plot.DrawParam(-1, 2.0, 2000, 1000.0f, 1.0, 0xFFFF);
    const double w = plot.GetPlotWidth(), h = plot.GetPlotHeight();
    // Point 4095 mapped into the curve area with each coordinate truncated; its level 0 dB lies
    // halfway down.
    EXPECT_EQ(tail(1), (P{{double(int(w * (4095 - 966) / (3840 - 966))), double(int(h / 2))}}));
}

namespace {

// The fill's spline as drawn through every point of the curve, repeated
// pixels included, closed along 0 dB: what the fill looked like before
// repeated points were left out.
QPainterPath splineThroughEveryPoint(LMyFFTDrawBase& plot, const std::vector<double>& values)
{
    const double w = plot.GetPlotWidth(), h = plot.GetPlotHeight();
    std::vector<QPointF> pts;
    for (std::size_t i = 0; i < values.size(); ++i)
        pts.emplace_back(int(w * (double(i) - 966) / (3840 - 966)), int(h - h * (values[i] + 18) / 36));
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.moveTo(pts[0]);
    const std::size_t n = pts.size();
    // A Catmull-Rom spline with tension 0.5: each segment's control points lie a sixth of the
    // neighbours' difference from its ends, and the end points stand in as their own missing
    // neighbours.
    const double k = 0.5 / 3.0;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF& p0 = pts[i == 0 ? 0 : i - 1];
        const QPointF& p1 = pts[i];
        const QPointF& p2 = pts[i + 1];
        const QPointF& p3 = pts[i + 2 < n ? i + 2 : n - 1];
        path.cubicTo(p1 + (p2 - p0) * k, p2 - (p3 - p1) * k, p2);
    }
    // Closes along 0 dB, as the plot does before any read-out type is set.
    path.lineTo(plot.ScreenX(10), plot.ScreenY(0));
    path.lineTo(plot.ScreenX(20000), plot.ScreenY(0));
    return path;
}

// The pixels a fill path covers as the plot paints it: outline with
// antialiasing, the inside without.
QImage paintedFill(const QPainterPath& path, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    // A black background, so every painted pixel differs from qRgb(0, 0, 0).
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(Qt::white, 1.0);
    // A cosmetic pen stays one pixel wide whatever the painter's transform.
    pen.setCosmetic(true);
    p.strokePath(path, pen);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(path, Qt::white);
    return image;
}

// Pixels of `a` with no painted pixel of `b` in their 3 x 3 neighbourhood.
int pixelsFartherThanOne(const QImage& a, const QImage& b)
{
    const auto painted = [](const QImage& image, int x, int y) {
        // Coordinates outside the image count as unpainted, so edge pixels need no special case.
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() && image.pixel(x, y) != qRgb(0, 0, 0);
    };
    int far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!painted(a, x, y))
                continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = painted(b, x + dx, y + dy);
            far += near ? 0 : 1;
        }
    return far;
}

} // namespace

// The plot's fill skips points that fall on the same pixel as the one before. Every pixel it
// paints must lie within one pixel of a spline through every point, and the reverse must also
// hold.
TEST(FftDrawReadout, FillLeavingOutRepeatedPixelsStaysWithinAPixelOfEveryPointsSpline)
{
    struct Case {
        const char* name;
        int type;
        double gain, frequency, q;
        bool phase;
    };
    const Case cases[] = {
        {"narrow peak", curve::plottype::Peak, 15.0, 1000.0, 20.0, false},
        {"wide cut", curve::plottype::Peak, -12.0, 200.0, 0.4, false},
        {"low shelf", curve::plottype::LowShelf, 9.0, 80.0, 0.7, false},
        {"high-pass", curve::plottype::HighPass2, 0.0, 2000.0, 8.0, false},
        {"band-stop", curve::plottype::BandStop, 0.0, 5000.0, 10.0, false},
        {"all-pass phase", curve::plottype::AllPass2, 0.0, 300.0, 4.0, true},
        {"peak phase", curve::plottype::Peak, 12.0, 3000.0, 2.0, true},
        {"flat", curve::plottype::Flat, 0.0, 1000.0, 1.0, false},
    };
    // Runs at a narrow 400 and the full 1070 width, since a narrower plot puts more points on each
    // pixel.
    for (const bool narrow : {false, true}) {
        LMyFFTDrawHpLp6dB plot;
        applyFormSettings(plot, false, narrow ? 400 : 1070);
        const QSize size(plot.GetPlotWidth(), plot.GetPlotHeight());
        for (const Case& c : cases) {
            curve::LResponseBand band;
            band.PhaseView = c.phase;
            // LResponseBand computes the band's curve from gain, frequency, Q and type; PhaseView
            // selects the phase curve instead.
            band.SetBandParams(c.gain, c.frequency, c.q, c.type);
            const std::vector<double> values(band.Curve.begin(), band.Curve.end());
            const QImage drawn = paintedFill(plot.FillPath(values.data(), 4096), size);
            const QImage exact = paintedFill(splineThroughEveryPoint(plot, values), size);
            // Checked both ways, so neither image has pixels the other lacks beyond one pixel.
            EXPECT_EQ(pixelsFartherThanOne(drawn, exact), 0) << c.name << " width " << size.width();
            EXPECT_EQ(pixelsFartherThanOne(exact, drawn), 0) << c.name << " width " << size.width();
        }
    }
}

TEST(FftDrawReadout, FillTakesAtMostTheCurveItHolds)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    std::vector<double> big(10000, 3.0);
    // Out-of-range input must not crash: a count above the 4096 points the curve holds, a negative
    // count, and a null buffer.
    plot.DrawCurveFill(0, big.data(), int(big.size()));
    plot.DrawCurveFill(0, big.data(), -5);
    plot.DrawCurveFill(0, nullptr, 4096);
    // FillPath given 10000 points makes the same path as for 4096, so it reads no further than
    // 4096.
    EXPECT_EQ(plot.FillPath(big.data(), 10000), plot.FillPath(big.data(), 4096));
    plot.SetCurveDisplay(true);
    plot.UpdateCurvePage();
    SUCCEED();
}

TEST(FftDrawReadout, TextOverlayAndItsFace)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    plot.DrawBlock(0.0, gridX(1000.0), 0xFF, 0, false, 1);
    // Slot 1 is hidden, so its number 2 is not drawn.
    plot.DrawBlock(0.0, gridX(2000.0), 0xFF, 1, true, 1);
    plot.DrawTextA(1070 / 3, 255 / 4, 60, colors::clBtnFace, "Times New Roman", "BYPASS");
    plot.UpdateCurvePage();
    const PageText* bypass = findText(plot.PlotPage(), "BYPASS");
    ASSERT_NE(bypass, nullptr);
    // The text is placed at (356, 63), the integer third and quarter of the 1070x255 control, used
    // as given.
    EXPECT_EQ(QPoint(bypass->X, bypass->Y), QPoint(356, 63));
    EXPECT_EQ(findText(plot.PlotPage(), "2"), nullptr) << "a hidden handle is left out";
    // The face stays on the page for the handle labels and read-outs.
    EXPECT_EQ(plot.PlotPage()->CanvasFont.family(), "Times New Roman");

    // An empty text removes the overlay, while the handle labels stay.
    plot.DrawTextA(1070 / 3, 255 / 4, 60, colors::clBtnFace, "Times New Roman", "");
    plot.UpdateCurvePage();
    EXPECT_EQ(findText(plot.PlotPage(), "BYPASS"), nullptr);
    EXPECT_NE(findText(plot.PlotPage(), "1"), nullptr);
}

TEST(FftDrawReadout, HiddenPlotShowsItsNewCurvesWhenShown)
{
    // Curves added while the plot is hidden must show at the first paint after show().
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    plot.hide();
    auto y = flat(9.0);
    plot.FFTDraw(y.data(), 4096, 12, 0x00FF00, 0);
    plot.show();
    const QImage shot = plot.Snapshot();
    const int row = plot.GetPlotTop() + int(plot.ScreenY(9.0));
    bool green = false;
    // Searches a few rows around the 9 dB row at column 300 for the green curve, allowing for the
    // line's width and antialiasing.
    for (int dy = -1; dy <= 2; ++dy)
        green = green || qGreen(shot.pixel(plot.GetPlotLeft() + 300, row + dy)) > 200;
    EXPECT_TRUE(green);
}

// ------------------------------------------------------------ mouse navigation

class FftDrawMouse : public ::testing::Test
{
protected:
    // Each test starts from the form's settings: X 966..3840 and ±18 dB.
    void SetUp() override { applyFormSettings(plot); }
    // Client offsets of the curve area, used to turn curve-area pixels into event coordinates.
    int L() { return plot.GetPlotLeft(); }
    int T() { return plot.GetPlotTop(); }
    LMyFFTDrawHpLp6dB plot;
};

TEST_F(FftDrawMouse, ModeFollowsTheExactKeySet)
{
    struct Case { TMouseButton button; TShiftState shift; bool pan, stretch, box; };
    // The mode follows the exact key set. Left alone pans, Alt with left stretches, and Ctrl with
    // left draws a zoom box; adding Shift to either falls back to pan, and the right button starts
    // no mode.
    const std::vector<Case> cases = {
        {mbLeft, ssLeft, true, false, false},
        {mbLeft, TShiftState(ssAlt | ssLeft), false, true, false},
        {mbLeft, TShiftState(ssAlt | ssRight), false, true, false},
        {mbLeft, TShiftState(ssCtrl | ssLeft), false, false, true},
        {mbLeft, TShiftState(ssAlt | ssShift | ssLeft), true, false, false},
        {mbLeft, TShiftState(ssCtrl | ssShift | ssLeft), true, false, false},
        {mbRight, ssRight, false, false, false},
    };
    for (const Case& c : cases) {
        plot.MouseDown1(c.button, c.shift, 500, 100);
        EXPECT_EQ(plot.PanMode(), c.pan) << int(c.shift);
        EXPECT_EQ(plot.StretchMode(), c.stretch) << int(c.shift);
        EXPECT_EQ(plot.BoxZoomMode(), c.box) << int(c.shift);
        plot.MouseUp1(mbRight, 0, 500, 100); // any button ends every mode
        EXPECT_FALSE(plot.PanMode() || plot.StretchMode() || plot.BoxZoomMode());
    }
}

TEST_F(FftDrawMouse, PanAndStretchMoveTheLimits)
{
    // The size of one pixel in X units and in dB under the form's limits.
    const double unitsPerPixel = (3840 - 966) / double(plot.GetPlotWidth());
    const double dbPerPixel = 36.0 / plot.GetPlotHeight();
    plot.MouseDown1(mbLeft, ssLeft, 500, 100);
    // Dragging 10 pixels right lowers both X limits by 10 pixels' worth, and 4 pixels down raises
    // both Y limits, so the view moves with the mouse.
    plot.MouseMove1(ssLeft, 510, 104);
    EXPECT_NEAR(plot.XMin(), 966 - 10 * unitsPerPixel, 1e-9);
    EXPECT_NEAR(plot.XMax(), 3840 - 10 * unitsPerPixel, 1e-9);
    EXPECT_NEAR(plot.YMin(), -18 + 4 * dbPerPixel, 1e-9);
    EXPECT_NEAR(plot.YMax(), 18 + 4 * dbPerPixel, 1e-9);
    plot.MouseUp1(mbLeft, 0, 510, 104);

    plot.SetXYMinMax(966, 3840, -18, 18);
    plot.MouseDown1(mbLeft, TShiftState(ssAlt | ssLeft), 500, 100);
    // A stretch of 10 pixels right pulls both X limits in by 10 pixels' worth, and 4 pixels down
    // pushes both Y limits out by 4 pixels' worth.
    plot.MouseMove1(TShiftState(ssAlt | ssLeft), 510, 104);
    EXPECT_NEAR(plot.XMin(), 966 + 10 * unitsPerPixel, 1e-9);
    EXPECT_NEAR(plot.XMax(), 3840 - 10 * unitsPerPixel, 1e-9);
    EXPECT_NEAR(plot.YMin(), -18 - 4 * dbPerPixel, 1e-9);
    EXPECT_NEAR(plot.YMax(), 18 + 4 * dbPerPixel, 1e-9);
    plot.MouseUp1(mbLeft, 0, 510, 104);

    // A log axis keeps the ratio of its limits while moving.
    plot.SetXYMinMax(100, 10000, -18, 18);
    plot.SetXAxisFormat(TMyAxisFormat::Log);
    plot.MouseDown1(mbLeft, ssLeft, 500, 100);
    plot.MouseMove1(ssLeft, 530, 100);
    // The ratio stays 100 after a 30-pixel pan, and the minimum drops below 100 just as a linear
    // pan lowers it.
    EXPECT_NEAR(plot.XMax() / plot.XMin(), 100.0, 1e-9);
    EXPECT_LT(plot.XMin(), 100);
    plot.MouseUp1(mbLeft, 0, 530, 100);
}

TEST_F(FftDrawMouse, ZoomBoxIsNormalisedAndApplied)
{
    plot.MouseDown1(mbLeft, TShiftState(ssCtrl | ssLeft), L() + 400, T() + 150);
    ASSERT_TRUE(plot.ZoomRect().has_value());
    // The box starts as 2x2 at the point of the press.
    EXPECT_EQ(*plot.ZoomRect(), QRect(L() + 400, T() + 150, 2, 2));
    EXPECT_TRUE(plot.ZoomBoxShown());
    plot.MouseMove1(TShiftState(ssCtrl | ssLeft), L() + 200, T() + 50); // up and to the left
    // Dragging up and to the left still gives a rectangle with positive width and height, from the
    // new point to the start.
    EXPECT_EQ(*plot.ZoomRect(), QRect(L() + 200, T() + 50, 200, 100));
    EXPECT_TRUE(plot.ZoomBoxShown());
    // Values under the box's corners before release, for comparing with the new limits; the top of
    // the box gives the larger Y.
    const double xLeft = plot.PlotX(L() + 200), xRight = plot.PlotX(L() + 400);
    const double yLow = plot.PlotY(T() + 150), yHigh = plot.PlotY(T() + 50);
    plot.MouseUp1(mbLeft, 0, L() + 200, T() + 50);
    EXPECT_FALSE(plot.ZoomRect().has_value());
    EXPECT_FALSE(plot.ZoomBoxShown());
    EXPECT_DOUBLE_EQ(plot.XMin(), xLeft);
    EXPECT_DOUBLE_EQ(plot.XMax(), xRight);
    EXPECT_DOUBLE_EQ(plot.YMin(), yLow);
    EXPECT_DOUBLE_EQ(plot.YMax(), yHigh);
    EXPECT_LT(plot.YMin(), plot.YMax());
}

TEST_F(FftDrawMouse, WithoutMouseControlOnlyTheCoordinatesMove)
{
    // With MouseControl off, the modes are still entered, but no box is drawn and no limits
    // change; only the mouse coordinates follow.
    plot.MouseControl = false;
    plot.MouseDown1(mbLeft, TShiftState(ssCtrl | ssLeft), 500, 100);
    EXPECT_TRUE(plot.BoxZoomMode());
    EXPECT_FALSE(plot.ZoomRect().has_value());
    plot.MouseMove1(TShiftState(ssCtrl | ssLeft), 600, 150);
    plot.MouseUp1(mbLeft, 0, 600, 150);
    EXPECT_EQ(plot.XMin(), 966);
    EXPECT_EQ(plot.YMax(), 18);
    EXPECT_DOUBLE_EQ(plot.MouseX(), plot.PlotX(600));
    EXPECT_DOUBLE_EQ(plot.MouseY(), plot.PlotY(150));
}

TEST_F(FftDrawMouse, CoordinateReadoutAndRefit)
{
    // Limits that put X 2048.37 and -3.256 dB under the pixel (400, 130) of the curve area.
    const double w = plot.GetPlotWidth(), h = plot.GetPlotHeight();
    // Derives limits that put the chosen values under curve-area pixel (400, 130), keeping the
    // form's X and dB spans. Y counts from the bottom, so h - 130 rows lie below the point.
    const double xMin0 = 2048.37 - 400 * (3840 - 966) / w;
    const double yMin0 = -3.256 - (h - 130) * 36 / h;
    plot.SetXYMinMax(xMin0, xMin0 + 3840 - 966, yMin0, yMin0 + 36);
    const int sx = L() + 400, sy = T() + 130;
    plot.MouseMove1(0, sx, sy);
    EXPECT_NEAR(plot.MouseX(), 2048.37, 1e-6);
    EXPECT_NEAR(plot.MouseY(), -3.256, 1e-6);
    // The coordinate page uses the general format with 4 digits for X and 5 for Y, as in the
    // formatting test above.
    EXPECT_EQ(texts(plot.CoordPage()), (std::vector<QString>{"x = 2048", "y = -3.256"}));

    // While moving the read-out stays as it was.
    plot.MouseDown1(mbLeft, ssLeft, sx, sy);
    plot.MouseMove1(ssLeft, sx + 50, sy);
    EXPECT_EQ(texts(plot.CoordPage()), (std::vector<QString>{"x = 2048", "y = -3.256"}));
    plot.MouseUp1(mbLeft, 0, sx + 50, sy);

    // Without auto-scaling a double click keeps the limits.
    const double xMin = plot.XMin();
    plot.DblClick1();
    EXPECT_EQ(plot.XMin(), xMin);
}

TEST_F(FftDrawMouse, PlatformEventsRaiseThePublishedEventsOnly)
{
    // Each published event records its arguments or counts its calls.
    QObject* sender = nullptr;
    TMouseButton button = mbMiddle;
    TShiftState shift = 0;
    QPoint at;
    int moves = 0, ups = 0, doubles = 0;
    plot.OnMouseDown = [&](QObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        sender = s;
        button = b;
        shift = sh;
        at = QPoint(x, y);
    };
    plot.OnMouseMove = [&](QObject*, TShiftState, int, int) { ++moves; };
    plot.OnMouseUp = [&](QObject*, TMouseButton, TShiftState, int, int) { ++ups; };
    plot.OnDblClick = [&](QObject*) { ++doubles; };

    // A Ctrl+left press. The handler passes the client position and a shift state built from the
    // button and the modifiers, ssCtrl | ssLeft.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 120), QPointF(300, 120), Qt::LeftButton, Qt::LeftButton,
                      Qt::ControlModifier);
    QApplication::sendEvent(&plot, &press);
    EXPECT_EQ(sender, &plot);
    EXPECT_EQ(button, mbLeft);
    EXPECT_EQ(shift, TShiftState(ssCtrl | ssLeft));
    EXPECT_EQ(at, QPoint(300, 120));
    EXPECT_FALSE(plot.BoxZoomMode()) << "the navigation runs only when called";

    QMouseEvent move(QEvent::MouseMove, QPointF(310, 120), QPointF(310, 120), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&plot, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(310, 120), QPointF(310, 120), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&plot, &release);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(310, 120), QPointF(310, 120), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&plot, &dbl);
    // Move, release and double click each raise their event once, and the double click's shift
    // state carries ssDouble together with the left button.
    EXPECT_EQ(moves, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(shift, TShiftState(ssLeft | ssDouble));
    // No navigation ran, so the limits are unchanged.
    EXPECT_EQ(plot.XMin(), 966);
}

// ------------------------------------------------------------ what a repaint shows

TEST(FftDrawRepaint, ShowAllReadoutsAppearAndGoWithARepaint)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    plot.DrawBlock(3.0, gridX(1000.0), 0xFF, 0, false, 1);
    // Type code 1 gives the three-line read-out once the parameter display is on.
    plot.SetBlockParameter(0, 1000.0, 3.0, 1.0, 1);
    const QImage without = plot.Snapshot();
    EXPECT_EQ(texts(plot.PlotPage()), (std::vector<QString>{"1"}));

    // As the show-all buttons do: set, then repaint.
    plot.SetParameterDisplay(true);
    const QImage with = plot.Snapshot();
    EXPECT_EQ(texts(plot.PlotPage()), (std::vector<QString>{"1", "Q:1.00", "1.00KHz", " 3.0dB"}));
    EXPECT_NE(with, without);

    // Turning the display off and repainting gives an image equal to the first, so no read-out
    // pixels remain.
    plot.SetParameterDisplay(false);
    EXPECT_EQ(plot.Snapshot(), without);
    EXPECT_EQ(texts(plot.PlotPage()), (std::vector<QString>{"1"}));
}

TEST(FftDrawRepaint, DrawingLeftToThePaintShowsWhatAnImmediateRedrawShows)
{
    // "now" draws at once when auto-redraw returns, while "later" leaves all its drawing to the
    // paint that Snapshot makes.
    LMyFFTDrawHpLp6dB now;
    LMyFFTDrawHpLp6dB later;
    auto y = flat(6.0);
    for (LMyFFTDrawHpLp6dB* plot : {&now, &later}) {
        applyFormSettings(*plot);
        // A first paint, so both plots hold layers before auto-redraw is switched off.
        plot->Snapshot();
        plot->SetAutoRedraw(false);
        if (plot == &later)
            later.DrawAtNextPaint();
        plot->SetXYMinMax(966, 3840, -12, 12);
        plot->FFTDraw(y.data(), 4096, 12, 0x00FF00, 0);
        plot->DrawBlock(6.0, gridX(1000.0), 0xFF, 0, false, 1);
        plot->SetBlockParameter(0, 1000.0, 6.0, 1.0, 1);
        plot->SetCurveDisplay(true);
        plot->DrawCurveFill(1, y.data(), 4096);
        plot->UpdateCurvePage();
    }
    now.SetAutoRedraw(true);
    // AutoRedraw reads true at once, while the drawing itself waits for the next paint.
    later.ResumeAutoRedrawAtPaint();
    EXPECT_TRUE(later.AutoRedraw());
    EXPECT_EQ(later.Snapshot(), now.Snapshot());
}

TEST(FftDrawRepaint, FrequencyCountAndSampleRateRedrawTheAxis)
{
    LMyFFTDrawHpLp6dB plot;
    applyFormSettings(plot);
    plot.Snapshot();
    // Expected position: X = points * log10(1000) / log10(nyquist). Here nyquist is 24000 times
    // one more than the rate's enumerator value, and points is 256 times two to the power of the
    // count's enumerator value.
    auto labelAt = [&](TSampleRate rate, TFFTNumber count) {
        const double nyquist = 24000.0 * (int(rate) + 1);
        const double points = 256.0 * std::pow(2.0, int(count));
        const int tw = plot.XLabelPage()->TextWidth("1KHz");
        return int(plot.ScreenX(3.0 / std::log10(nyquist) * points) - 0.5 * tw);
    };
    ASSERT_NE(findText(plot.XLabelPage(), "1KHz"), nullptr);
    // Before any change, the label sits where n96000 and n4096 put it.
    EXPECT_EQ(findText(plot.XLabelPage(), "1KHz")->X, labelAt(TSampleRate::n96000, TFFTNumber::n4096));

    plot.SampleRate = TSampleRate::n48000;
    plot.Snapshot();
    ASSERT_NE(findText(plot.XLabelPage(), "1KHz"), nullptr);
    EXPECT_EQ(findText(plot.XLabelPage(), "1KHz")->X, labelAt(TSampleRate::n48000, TFFTNumber::n4096));

    // The axis takes the new point count at the next paint, as it did for the sample rate.
    plot.FFTNuimber = TFFTNumber::n2048;
    plot.Snapshot();
    ASSERT_NE(findText(plot.XLabelPage(), "1KHz"), nullptr);
    EXPECT_EQ(findText(plot.XLabelPage(), "1KHz")->X, labelAt(TSampleRate::n48000, TFFTNumber::n2048));
}
