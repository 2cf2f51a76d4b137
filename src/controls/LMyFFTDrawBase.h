#pragma once

#include "controls/PlotText.h"
#include "controls/TPaintPage.h"
#include "controls/TPlotList.h"
#include "controls/curve/ResponseGraph.h"
#include "platform/TColor.h"
#include "platform/widgets/MouseShift.h"

#include <QPainterPath>
#include <QPoint>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

enum class TMyAxisStyle { Box, Centered, CenteredBox, LB, None };
enum class TMyAxisFormat { Linear, Log };
enum class TFFTNumber { n256, n512, n1024, n2048, n4096 };
enum class TSampleRate { n48000, n96000, n192000 };

// Which lines a band read-out writes, by read-out type.
enum class ReadoutLines { QFreqGain, Freq, QFreq, Nothing };

// What the two plot classes do differently; everything else is shared.
struct FftDrawVariant
{
    ReadoutLines (*ShowParamLines)(int type);    // read-outs drawn by ShowParam
    ReadoutLines (*SelectedLines)(int type);     // the selected band's read-out on page updates
    bool ParameterDisplayAvailable;              // the read-outs of all circle handles can be shown
};

// The frequency-response plot: numbered curves on a log-frequency axis with
// grid, labels, band handles, the selected band's read-out and fill, and a
// mouse navigation of its own. The picture is kept in off-screen layers that
// are copied to the screen.
class LMyFFTDrawBase : public QWidget, public ResponseGraph
{
public:
    // The channel the control serves, as the layout sets it.
    int Tag = 0;

    static constexpr int kBlockCount = 50;
    static constexpr int kFillPoints = 4096;

    ~LMyFFTDrawBase() override;

    // Events. Sender is the plot.
    std::function<void(QObject* Sender)> OnChange;
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)> OnMouseDown;
    std::function<void(QObject* Sender, TShiftState Shift, int X, int Y)> OnMouseMove;
    std::function<void(QObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)> OnMouseUp;
    std::function<void(QObject* Sender)> OnDblClick;

    // --- Plain properties ---
    TColor Color() const { return FColor; }
    void SetColor(TColor c);
    bool MouseControl = true;
    TFFTNumber FFTNuimber = TFFTNumber::n4096;
    TSampleRate SampleRate = TSampleRate::n48000;
    double MouseX() const { return FMouseX; }
    double MouseY() const { return FMouseY; }

    // --- Published properties with their setters ---
    bool AutoRedraw() const { return FAutoRedraw; }
    TColor AxisColor() const { return FAxisColor; }
    TMyAxisStyle AxisStyle() const { return FAxisStyle; }
    TMyAxisFormat XAxisFormat() const { return FXAxisFormat; }
    TMyAxisFormat YAxisFormat() const { return FYAxisFormat; }
    TStringFloatFormat XLabelFormat() const { return FXLabelFormat; }
    TStringFloatFormat YLabelFormat() const { return FYLabelFormat; }
    int XLabelPrecision() const { return FXLabelPrecision; }
    int YLabelPrecision() const { return FYLabelPrecision; }
    int XLabelDigits() const { return FXLabelDigits; }
    int YLabelDigits() const { return FYLabelDigits; }
    bool ShowXLabel() const { return FShowXLabel; }
    bool ShowYLabel() const { return FShowYLabel; }
    bool ShowCoordinates() const { return FShowCoordinates; }
    bool YAutoScale() const { return FYAutoScale; }
    bool XAutoScale() const { return FXAutoScale; }
    double YLabelScale() const { return FYLabelScale; }
    double YMax() const { return FYMax; }
    double YMin() const { return FYMin; }
    double XMax() const { return FXMax; }
    double XMin() const { return FXMin; }
    int PointSize() const { return FPointSize; }
    bool ShowHorzGrid() const { return FShowHorzGrid; }
    bool ShowVertGrid() const { return FShowVertGrid; }
    bool ShowHorzTicks() const { return FShowHorzTicks; }
    bool ShowVertTicks() const { return FShowVertTicks; }
    int HorzTickLength() const { return FHorzTickLength; }
    int VertTickLength() const { return FVertTickLength; }
    int NumHorzGrid() const { return FNumHorzGrid; }
    int NumVertGrid() const { return FNumVertGrid; }
    TColor GridColor() const { return FGridColor; }
    bool ShowXTitle() const { return FShowXTitle; }
    bool ShowYTitle() const { return FShowYTitle; }
    bool ShowPlotTitle() const { return FShowPlotTitle; }
    const QString& XTitle() const { return FXTitle; }
    const QString& YTitle() const { return FYTitle; }
    const QString& YLabel() const { return FYLabel; }
    const QString& PlotTitle() const { return FPlotTitle; }
    const PlotFont& PlotTitleFont() const { return FPlotTitleFont; }
    const PlotFont& AxisTitleFont() const { return FAxisTitleFont; }
    const PlotFont& AxisLabelFont() const { return FAxisLabelFont; }
    const PlotFont& MouseCoordFont() const { return FMouseCoordFont; }

    virtual void SetAxisColor(TColor v);
    virtual void SetAxisStyle(TMyAxisStyle v);
    virtual void SetYAxisFormat(TMyAxisFormat v);
    virtual void SetXAxisFormat(TMyAxisFormat v);
    virtual void SetYLabelFormat(TStringFloatFormat v);
    virtual void SetXLabelFormat(TStringFloatFormat v);
    virtual void SetYLabelPrecision(int v);
    virtual void SetXLabelPrecision(int v);
    virtual void SetYLabelDigits(int v);
    virtual void SetXLabelDigits(int v);
    virtual void SetShowXLabel(bool v);
    virtual void SetShowYLabel(bool v);
    virtual void SetShowCoordinates(bool v);
    virtual void SetYAutoScale(bool v);
    virtual void SetXAutoScale(bool v);
    virtual void SetYLabelScale(double v);
    virtual void SetYMax(double v);
    virtual void SetYMin(double v);
    virtual void SetXMax(double v);
    virtual void SetXMin(double v);
    virtual void SetPointSize(int v);
    virtual void SetShowHorzGrid(bool v);
    virtual void SetShowVertGrid(bool v);
    virtual void SetShowHorzTicks(bool v);
    virtual void SetShowVertTicks(bool v);
    virtual void SetHorzTickLength(int v);
    virtual void SetVertTickLength(int v);
    virtual void SetNumHorzGrid(int v);
    virtual void SetNumVertGrid(int v);
    virtual void SetGridColor(TColor v);
    virtual void SetAutoRedraw(bool v);
    // Leaves all drawing of the layers to the next paint; until then curve and
    // overlay changes only record what to draw. A plot stacked behind another
    // page is not painted, so it draws nothing until its page comes up.
    void DrawAtNextPaint();
    // Turns automatic redraw back on, drawing at the next paint as above.
    void ResumeAutoRedrawAtPaint();
    virtual void SetShowXTitle(bool v);
    virtual void SetShowYTitle(bool v);
    virtual void SetShowPlotTitle(bool v);
    virtual void SetXTitle(const QString& v);
    virtual void SetYTitle(const QString& v);
    virtual void SetYLabel(const QString& v);
    virtual void SetPlotTitle(const QString& v);
    virtual void SetPlotTitleFont(const PlotFont& v);
    virtual void SetAxisTitleFont(const PlotFont& v);
    virtual void SetAxisLabelFont(const PlotFont& v);
    virtual void SetMouseCoordFont(const PlotFont& v);

    // --- Copying ---
    void AssignPlot(const LMyFFTDrawBase* source);
    void AssignPlotData(const LMyFFTDrawBase* source);
    void AppendPlotData(const LMyFFTDrawBase* source);
    void AssignPlotProperties(const LMyFFTDrawBase* source);

    // --- Painting chain and layout ---
    void ResizePaintPage();
    void Redraw();
    void DrawPlotsAndLabels();
    void DrawPlotsAndLabelsNoUpdate();
    void UpdatePaintPage(TPaintPage* page);
    void RedrawScreen();
    void ClearPlot();
    bool SetPlotWidth(int width);
    virtual void Change();

    // --- Curves, scaling and mapping ---
    bool FFTDraw(const double* x, const double* y, int n, int id, TColor colour, TMyPlotStyle style);
    bool FFTDraw(const double* y, int n, int id, TColor colour, int style) override;
    bool FFTDraw(const double* y, int n, double x0, double x1, int id, TColor colour, TMyPlotStyle style);
    bool RemovePlot(int id) override;
    void SetPlotColor(TColor colour, int id);
    void SetPlotStyle(TMyPlotStyle style, int id);
    bool GetPlotStyle(TMyPlotStyle& style, int id) const;
    bool GetPlotColor(TColor& colour, int id) const;
    bool GetPlotNumPoints(int& count, int id) const;
    bool GetPlotX(std::vector<double>& destination, int id) const;
    bool GetPlotY(std::vector<double>& destination, int id) const;
    const TPlotList& PlotList() const { return FPlotList; }
    int GetPlotWidth();
    int GetPlotHeight();
    // Top-left corner of the curve area in client pixels, for mapping the
    // mouse events' positions onto GetBlockPos.
    int GetPlotLeft();
    int GetPlotTop();
    void SetXYMinMax(double xMin, double xMax, double yMin, double yMax);
    void FindXMaxMin();
    void FindYMaxMin();
    void CompareMaxMin();
    void CalculateLogMaxMin();
    double ScreenX(double x) const;
    double ScreenY(double y) const;
    double FFTScreenX(double x) const { return ScreenX(x); }
    double FFTScreenY(double y) const { return ScreenY(y); }
    void DrawAllPlots();
    void DrawOnePlot(const TPlotListMember& member);

    // --- Axes, grid, labels, titles ---
    void DrawAxis();
    void DrawGrid();
    void DrawTicks();
    void DrawXAxisLabels();
    void DrawYAxisLabels();
    void DrawTitles();
    // X value of a frequency on this plot's point grid.
    double FrequencyX(double frequencyHz) const;

    // --- Band handles ---
    void DrawBlock(double y, double x, TColor colour, int index, bool hidden, int shape) override;
    void SetBlockPosition(double sx, double sy, int index);
    void SetBlockParameter(int index, double frequencyHz, double gain, double q, int type) override;
    QPoint GetBlockPos(int index) const;
    // True once a handle was placed and shown by DrawBlock; a handle never
    // placed has no position worth testing the mouse against.
    bool BlockPlaced(int index) const;
    void BlockPaint();
    void ShowParam(int type, double gain, double x, float frequencyHz, double q, TColor colour);

    // --- Read-out and marks ---
    void DrawParam(int type, double gain, double x, float frequencyHz, double q, TColor colour) override;
    void SetCurveDisplay(bool show) override;
    void DrawCurveFill(int type, const double* curve, int n) override;
    void CuveDisplayPaint();
    void DrawTextA(int x, int y, int size, TColor colour, const char* fontName, const char* text);
    void TextPaint();
    void DrawLine(double x, TColor colour, bool dot);
    void LinePaint();
    void UpdateCurvePage();
    void SetLineSize(int size);
    // The fill of the selected band's curve over `n` values: a cardinal spline
    // through the points, closed by the lines its read-out type asks for.
    QPainterPath FillPath(const double* values, int n) const;
    bool CurveDisplay() const { return FCurveDisplay; }

    // --- Mouse navigation and coordinate read-out ---
    virtual void MouseDown1(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove1(TShiftState shift, int x, int y);
    virtual void MouseUp1(TMouseButton button, TShiftState shift, int x, int y);
    virtual void DblClick1();
    double PlotX(double sx);
    double PlotY(double sy);
    void DrawMouseCoord();
    bool PanMode() const { return FPanMode; }
    bool StretchMode() const { return FStretchMode; }
    bool BoxZoomMode() const { return FBoxZoomMode; }
    const std::optional<QRect>& ZoomRect() const { return FZoomRect; }
    bool ZoomBoxShown() const { return FZoomBoxShown; }

    // --- Layers, for tests and the screen copy ---
    TPaintPage* PlotPage() const { return FPlotPage.get(); }
    TPaintPage* XLabelPage() const { return FXLabelPage.get(); }
    TPaintPage* YLabelPage() const { return FYLabelPage.get(); }
    TPaintPage* XTitlePage() const { return FXTitlePage.get(); }
    TPaintPage* YTitlePage() const { return FYTitlePage.get(); }
    TPaintPage* PlotTitlePage() const { return FPlotTitlePage.get(); }
    TPaintPage* RightPage() const { return FRightPage.get(); }
    TPaintPage* CoordPage() const { return FCoordPage.get(); }
    // The whole control as the screen shows it.
    QImage Snapshot();
    // Whether any layer holds an image yet (none does before the first drawing).
    bool HoldsLayers() const;

protected:
    LMyFFTDrawBase(const FftDrawVariant& variant, QWidget* parent);

    // The read-outs are drawn on the curve page, which is composed again at the next paint.
    void SetParameterDisplayFlag(bool show)
    {
        FParameterDisplay = show && FVariant.ParameterDisplayAvailable;
        MarkOverlaysStale();
    }

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void SetProperties();
    void Initialize();
    void CleanUp();
    // The VCL control's own Visible flag: true unless hidden explicitly.
    bool ControlVisible() const;
    // Lays the layers out again when the control's size changed since the last layout.
    void SyncSize();
    bool LayoutOnce();
    void ApplyLogFormat(bool xAxis);
    void AfterLimitChange();
    void AfterDataChange();
    // The curve page as shown: the plot picture with the overlays on top.
    void ComposePlotPage();
    // The plot picture at the curve page's size, made when first drawn on.
    QImage& PlotBase();
    void DropPlotBase();
    void MarkOverlaysStale();
    void PaintHandle(QPainter& p, double sx, double sy, TColor colour, int index, int shape, int penWidth);
    void PaintReadout(QPainter& p, ReadoutLines lines, double gain, double x, float frequencyHz, double q,
                      TColor colour);
    void PaintFill(QPainter& p, const double* values, int n);
    std::vector<QPointF> FillPoints(const double* values, int n) const;
    void AddClosingLines(QPainterPath& path) const;
    void ToggleZoomBox();
    // Horizontal grid rows and vertical grid columns shared by grid and ticks.
    std::vector<double> HorzGridValues() const;
    struct VertLine { double x; bool decade; };
    std::vector<VertLine> VertGridLines() const;

    const FftDrawVariant FVariant;

    TPlotList FPlotList;
    int FOldWidth = 0, FOldHeight = 0;
    TColor FColor = 0;
    bool FAutoRedraw = true;
    TColor FAxisColor = 0x8C00;
    TMyAxisStyle FAxisStyle = TMyAxisStyle::CenteredBox;
    TMyAxisFormat FXAxisFormat = TMyAxisFormat::Linear, FYAxisFormat = TMyAxisFormat::Linear;
    bool FShowXLabel = true, FShowYLabel = true, FShowCoordinates = true, FYAutoScale = true, FXAutoScale = true;
    int FPointSize = 2;
    double FYLabelScale = 1.0;
    double FYMax = 18, FYMin = -18, FXMax = 4130, FXMin = 1030;
    double FMouseX = 0, FMouseY = 0;
    int FXLabelPrecision = 4, FYLabelPrecision = 5, FXLabelDigits = 4, FYLabelDigits = 4;
    TStringFloatFormat FYLabelFormat = sffGeneral, FXLabelFormat = sffGeneral;
    bool FShowVertGrid = true, FShowHorzGrid = true;
    int FNumVertGrid = 10, FNumHorzGrid = 11;
    bool FShowVertTicks = true, FShowHorzTicks = true;
    int FVertTickLength = 0, FHorzTickLength = 0;
    TColor FGridColor = 0x4800;
    bool FShowXTitle = false, FShowYTitle = false, FShowPlotTitle = false;
    QString FXTitle, FYTitle, FYLabel, FPlotTitle;
    PlotFont FPlotTitleFont, FAxisTitleFont, FAxisLabelFont, FMouseCoordFont;
    double FLogXMin = 0, FLogXMax = 0, FLogYMin = 0, FLogYMax = 0;
    int FLastMouseX = 0, FLastMouseY = 0, FZoomStartX = 0, FZoomStartY = 0;
    bool FPanMode = false, FStretchMode = false, FBoxZoomMode = false;
    std::unique_ptr<TPaintPage> FXLabelPage, FYLabelPage, FXTitlePage, FYTitlePage, FRightPage, FPlotTitlePage,
        FCoordPage;
    std::optional<QRect> FZoomRect;
    bool FZoomBoxShown = false;

    std::array<double, kBlockCount> FBlockX{}, FBlockY{}, FBlockFreq{}, FBlockGain{}, FBlockQ{}, FBlockType{};
    std::array<TColor, kBlockCount> FBlockColor{};
    std::array<QPoint, kBlockCount> FBlockPos{};
    bool FCurveDisplay = false;
    int FParamType = 0;
    double FParamGain = 0, FParamX = 0;
    float FParamFreq = 0;
    double FParamQ = 0;
    TColor FParamColor = 0;
    std::array<double, kFillPoints> FFillCurve{};
    bool FParameterDisplay = false;
    double FLineX = 0;
    bool FLineDot = false, FLineShown = false;
    int FTextX = 0, FTextY = 0, FTextSize = 0;
    QString FTextFont;
    TColor FTextColor = 0;
    QString FText;
    std::unique_ptr<TPaintPage> FPlotPage;
    std::array<bool, kBlockCount> FBlockHidden{};
    std::array<bool, kBlockCount> FBlockPlaced{};
    std::array<int, kBlockCount> FBlockShape{};
    int FLineSize = 0;

    // Everything grid, ticks and frame are drawn from.
    struct BackgroundKey
    {
        QSize size;
        TColor color, axisColor, gridColor;
        int axisStyle, xFormat, yFormat;
        std::array<double, 8> limits;
        std::array<int, 6> counts;
        std::array<bool, 4> flags;
        bool operator==(const BackgroundKey&) const = default;
    };
    BackgroundKey CurrentBackgroundKey() const;
    std::optional<BackgroundKey> FBackgroundKey;
    QImage FBackground;            // grid, ticks and frame as last drawn

    QImage FPlotBase;              // grid, axes and curves without the overlays; null until drawn on
    QColor FPlotBaseFill = Qt::black; // FPlotBase's colour while nothing was drawn on it
    bool FOverlaysStale = true;    // the curve page needs composing before it is shown
    bool FNeedsRedraw = true;      // the layers need a full redraw before they are shown
    bool FDrawAtPaint = false;     // nothing is drawn before the next paint's full redraw
    // The plain fields the axis was last drawn with; a paint after either
    // changed redraws the layers.
    TFFTNumber FDrawnFFTNumber = TFFTNumber::n4096;
    TSampleRate FDrawnSampleRate = TSampleRate::n48000;
    bool FCoordOnTop = false;      // the coordinate box was copied after the curve page
};
