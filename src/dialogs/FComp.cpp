/*
 * A dialog for the Aux bus compressor, whose four faders hold threshold, attack, release and ratio
 * as positions. The constructor builds the plot, the faders with their captions and read-outs, and
 * the LED, then registers every named control so Find can reach them. ShowCompRecord and FormShow
 * push values onto the faders and refresh the read-outs and the curve. Each fader's OnChange
 * handler updates its read-out and redraws the curve for threshold and ratio. Unless
 * FUpdatingControls is set, it then sends the position to the host with parameter number 0 to 3.
 */
#include "dialogs/FComp.h"

#include "dialogs/AuxDialogHosts.h"
#include "dialogs/DialogControls.h"
#include "model/GridConvert.h"
#include "model/ValueText.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"
#include "platform/widgets/XYPlot.h"

#include <QLabel>

namespace {
// The channel number every change is sent with, and each fader's Tag.
constexpr int kAux = 24;
constexpr TColor kMarkerColour = 8421631; // light red
} // namespace

using dialogcontrols::MsText;
using dialogcontrols::ThresholdText;

TfmComp::Curve TfmComp::TransferCurve(int thresholdPosition, int ratioIndex)
{
    // Positions run from -180 to 40, so t spans -90 to 20 in half steps.
    const double t = thresholdPosition * 0.5;
    const int r = grids::ClampRatioIndex(ratioIndex);
    // Above the threshold the output rises by the input's rise divided by the ratio; at the limit
    // index it stays flat at t. Example: position -40 gives t = -20, and a table entry of 4 gives
    // d = 10, so the curve runs from (20, -10) through (-20, -20) to (-100, -100).
    const double d = r == grids::kCompRatioLimit ? 0.0 : (20.0 - t) * 1.0 / grids::CompRatioTable[std::size_t(r)];
    // The marker sits just right of and below the knee: position 40 puts it at (20.2, 19.6).
    return {{QPointF(20, t + d), QPointF(t, t), QPointF(-100, -100)}, QPointF(t + 0.2, t - 0.4)};
}

TfmComp::TfmComp(AuxBusDialogHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmComp"));
    dialogcontrols::UseConsoleFace(this);
    ipComp = new XYPlot(this);
    ipComp->setObjectName(QStringLiteral("ipComp"));
    ipComp->setGeometry(10, 10, 300, 300);
    // Channel 0 carries the transfer curve and channel 1 the threshold marker; DrawCurve relies on
    // this numbering.
    XYPlotChannel& curve = ipComp->Channel(0);
    curve.Color = colors::clWhite;
    curve.TraceWidth = 2;
    XYPlotChannel& marker = ipComp->Channel(1);
    marker.Color = kMarkerColour;
    marker.TraceStyle = Qt::DotLine;
    marker.TraceWidth = 5;
    marker.MarkersVisible = true;
    marker.MarkerSize = 5;
    marker.MarkerPenWidth = 3;
    // These points are replaced by the first DrawCurve, which FormShow and ShowCompRecord call.
    curve.AddXY(20, 20);
    curve.AddXY(-10, -10);
    curve.AddXY(-100, -100);
    marker.AddXY(19.8, 20.4);

    struct FaderRow
    {
        const char* stem;
        int min, max, page, start;
        void (TfmComp::*handler)(QObject*);
    };
    // The faders start where a new unit's Aux compressor stands.
    const FaderRow faders[] = {{"Threshold", -180, 40, 10, 40, &TfmComp::isThresholdChange},
                               {"Attack", 0, 199, 1, 49, &TfmComp::isAttackChange},
                               {"Release", 0, 998, 1, 199, &TfmComp::isReleaseChange},
                               {"Ratio", 0, 15, 1, 0, &TfmComp::isRatioChange}};
    int x = 320;
    for (const FaderRow& f : faders) {
        const QString stem = QLatin1String(f.stem);
        dialogcontrols::Caption(this, QStringLiteral("lb") + stem, {x, 10, 66, 18}, Qt::AlignCenter);
        auto* bar = dialogcontrols::Fader(this, QStringLiteral("is") + stem, {x + 18, 32, 30, 220}, f.min, f.max, f.page);
        bar->Tag = kAux;
        bar->SetPosition(f.start);
        bar->OnChange = [this, handler = f.handler](QObject* s) { (this->*handler)(s); };
        dialogcontrols::ReadOut(this, QStringLiteral("cvd") + stem, {x, 258, 66, 20});
        // Each fader column is 70 wide; after four of them x is 600, which makes the form 606
        // wide.
        x += 70;
    }
    dialogcontrols::Caption(this, QStringLiteral("lbCompLed"), {324, 288, 90, 20});
    auto* led = new Led(this);
    led->setObjectName(QStringLiteral("ilrCompLed"));
    led->setGeometry(420, 291, 36, 14);
    led->SetShape(Led::LedShape::Rectangle);
    led->SetActiveColor(colors::clYellow);
    led->SetInactiveColor(colors::clOlive);
    setFixedSize(x + 6, 320);
    // Registration must follow the creation of every named control: Find, ShowReadOuts and the
    // handlers look controls up only through m_controls.
    dialogcontrols::RegisterAll(m_controls, this);
    ShowReadOuts();
}

void TfmComp::ShowCompRecord(const LCompRecord& record)
{
    // The stored threshold is converted to a fader position; attack, release and ratio are used as
    // positions directly.
    const std::pair<const char*, int> positions[] = {{"isThreshold", grids::StoredToThresholdPosition(record.threshold)},
                                                     {"isAttack", record.attack},
                                                     {"isRelease", record.release},
                                                     {"isRatio", record.ratio}};
    for (const auto& [name, position] : positions)
        if (auto* bar = Find<TrackBar>(QLatin1String(name)))
            bar->SetPosition(position);
    ShowReadOuts();
    DrawCurve();
}

void TfmComp::SetCompLed(bool active)
{
    if (auto* led = Find<Led>(QStringLiteral("ilrCompLed")))
        led->SetActive(active);
}

void TfmComp::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_COMP_TITLE")));
    const std::pair<const char*, const char*> captions[] = {{"lbCompLed", "SID_COMP_LED"},
                                                            {"lbThreshold", "SID_COMP_THRESHOLD"},
                                                            {"lbAttack", "SID_COMP_ATTACK"},
                                                            {"lbRelease", "SID_COMP_RELEASE"},
                                                            {"lbRatio", "SID_COMP_RATIO"}};
    for (const auto& [name, key] : captions)
        if (auto* label = Find<QLabel>(QLatin1String(name)))
            label->setText(m_host.GetLanguageText(QLatin1String(key)));
    // Whatever loaded the faders, the read-outs and the curve show them.
    ShowReadOuts();
    DrawCurve();
}

// Rewrites all four read-outs from the current fader positions without sending anything to the
// host.
void TfmComp::ShowReadOuts()
{
    if (auto* bar = Find<TrackBar>(QStringLiteral("isThreshold")))
        if (auto* box = Find<ValueBox>(QStringLiteral("cvdThreshold")))
            box->SetText(ThresholdText(bar->Position()));
    for (const char* stem : {"Attack", "Release"})
        if (auto* bar = Find<TrackBar>(QStringLiteral("is") + QLatin1String(stem)))
            if (auto* box = Find<ValueBox>(QStringLiteral("cvd") + QLatin1String(stem)))
                box->SetText(MsText(bar->Position()));
    if (auto* bar = Find<TrackBar>(QStringLiteral("isRatio")))
        if (auto* box = Find<ValueBox>(QStringLiteral("cvdRatio")))
            box->SetText(QString::fromStdString(grids::RatioText(bar->Position())));
}

bool TfmComp::DrawCurve()
{
    auto* threshold = Find<TrackBar>(QStringLiteral("isThreshold"));
    auto* ratio = Find<TrackBar>(QStringLiteral("isRatio"));
    // Returns false, drawing nothing, when either fader or the plot is missing.
    if (threshold == nullptr || ratio == nullptr || ipComp == nullptr)
        return false;
    const Curve c = TransferCurve(threshold->Position(), ratio->Position());
    XYPlotChannel& curve = ipComp->Channel(0);
    curve.Clear();
    for (const QPointF& p : c.points)
        curve.AddXY(p.x(), p.y());
    XYPlotChannel& marker = ipComp->Channel(1);
    marker.Clear();
    marker.AddXY(c.marker.x(), c.marker.y());
    return true;
}

void TfmComp::isThresholdChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdThreshold"));
    if (bar == nullptr || box == nullptr)
        return;
    box->SetText(ThresholdText(bar->Position()));
    // A failed redraw also stops the send, so the host hears nothing when a control is missing.
    if (!DrawCurve())
        return;
    // While the form is being loaded the read-out and curve follow, but no parameter goes to the
    // host; 0 is the threshold's parameter number.
    if (FUpdatingControls == 0)
        m_host.ChangeCompParam(kAux, 0, bar->Position());
}

void TfmComp::isAttackChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdAttack"));
    if (bar == nullptr || box == nullptr)
        return;
    box->SetText(MsText(bar->Position()));
    // Attack plays no part in the curve, so there is no redraw; parameter 1.
    if (FUpdatingControls == 0)
        m_host.ChangeCompParam(kAux, 1, bar->Position());
}

void TfmComp::isReleaseChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdRelease"));
    if (bar == nullptr || box == nullptr)
        return;
    box->SetText(MsText(bar->Position()));
    // Parameter 2; like attack, release leaves the curve alone.
    if (FUpdatingControls == 0)
        m_host.ChangeCompParam(kAux, 2, bar->Position());
}

void TfmComp::isRatioChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdRatio"));
    if (bar == nullptr || box == nullptr)
        return;
    box->SetText(QString::fromStdString(grids::RatioText(bar->Position())));
    if (!DrawCurve())
        return;
    // Parameter 3, sent only after the curve is redrawn.
    if (FUpdatingControls == 0)
        m_host.ChangeCompParam(kAux, 3, bar->Position());
}
