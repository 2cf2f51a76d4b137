/*
 * Builds and drives the automix dialog. On the left is a panel with the time, ratio and Aux gain
 * faders and the Auto toggle. To its right are sixteen input strips, each with an Auto LED, a
 * level bar, a weight knob and its read-out. Every control is found by object name through the
 * registry filled once in the constructor, so each name built by Numbered must match the one
 * looked up later. The main window pushes in the record and Aux mask, then calls FormShow and the
 * Show/Set methods. User moves edit FAutoMixRecord and send the whole record, or a single weight,
 * to the host. While FUpdatingControls is non-zero, handler-driven updates refresh read-outs but
 * reach the host with nothing.
 */
#include "dialogs/FAutoMix.h"

#include "dialogs/AuxDialogHosts.h"
#include "dialogs/DialogControls.h"
#include "model/ValueText.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Knob.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/LevelBar.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace {
// Each strip is 58 px apart (54 drawn plus a 4 px gap) and 290 high. The first strip starts at x
// 214, right of the panel, which is 214 - 18 = 196 wide.
constexpr int kStripW = 58, kStripH = 290, kStripLeft = 214;

// The sixteen inputs are 0-15; input numbers or control Tags outside that range are ignored by
// every caller of this check.
bool IsInput(int input)
{
    return input >= 0 && input < 16;
}

// A knob position settled on a whole step, toward zero.
int WholeStep(double position)
{
    // trunc moves toward zero, so 12.5 gives 12 and -12.5 gives -12: a negative half step settles
    // on the higher value.
    return int(std::trunc(position));
}
} // namespace

// The suffix is one-based and two digits: input 0 gives stem + "01", input 15 gives stem + "16".
QString TfmAutoMix::Numbered(const char* stem, int input)
{
    return QLatin1String(stem) + QString::asprintf("%02d", input + 1);
}

// Positive positions are 0.1 dB steps up, so 100 gives +10.0dB. Zero and below use 0.1 dB per step
// down to -20 dB at -200, then 0.5 dB per step. For -280: a is 280, 20 + 80 * 0.5 = 60, giving
// -60.0dB.
QString TfmAutoMix::WeightText(int p)
{
    if (p > 0)
        return QString::fromStdString("+" + grids::FormatFixed(p * 0.1L, 1) + "dB");
    const int a = -p;
    const long double db = a <= 200 ? a * 0.1L : 20 + (a - 200) * 0.5L;
    return QString::fromStdString("-" + grids::FormatFixed(db, 1) + "dB");
}

// RegisterAll must run after the last control is created, or Find would never see that control;
// the closing ShowReadOuts fills every read-out from its control's starting position.
TfmAutoMix::TfmAutoMix(AuxBusDialogHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmAutoMix"));
    dialogcontrols::UseConsoleFace(this);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("plDugan"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(10, 10, kStripLeft - 18, kStripH);

    dialogcontrols::Caption(panel, QStringLiteral("lbDuganTime"), {2, 6, 62, 18}, Qt::AlignCenter);
    // The time fader spans 3-3749. ShowTimeText shows position p as (p + 1) * 64 / 48 ms, so the
    // range runs from about 5.3 ms to 5000 ms.
    auto* time = dialogcontrols::Fader(panel, QStringLiteral("isDuganTime"), {18, 28, 30, 200}, 3, 3749, 10);
    // Position 26 reads 27 * 64 / 48 = 36.0 ms until ShowDugan loads the record.
    time->SetPosition(26);
    time->OnChange = [this](QObject* s) { isDuganTimeChange(s); };
    dialogcontrols::ReadOut(panel, QStringLiteral("cvdDuganTime"), {2, 234, 62, 20});

    dialogcontrols::Caption(panel, QStringLiteral("lbDuganRatio"), {66, 6, 62, 18}, Qt::AlignCenter);
    // The ratio runs 1-10 because a stored ratio of 0 stands for automatic, which the Auto button
    // sets.
    auto* ratio = dialogcontrols::Fader(panel, QStringLiteral("isDuganRatio"), {82, 28, 30, 200}, 1, 10, 1);
    ratio->OnChange = [this](QObject* s) { isDuganRatioChange(s); };
    dialogcontrols::ReadOut(panel, QStringLiteral("cvdDuganRatio"), {66, 234, 62, 20});
    auto* automatic = dialogcontrols::Toggle(panel, QStringLiteral("rzbDuganAuto"), {70, 258, 54, 26},
                                             QStringLiteral("Auto"), 1);
    automatic->OnClick = [this](QObject* s) { rzbDuganAutoClick(s); };

    dialogcontrols::Caption(panel, QStringLiteral("lbGainNameAux"), {130, 6, 62, 18}, Qt::AlignCenter);
    // The gain fader spans -280..120, the same scale as the weight knobs; ShowAuxGain maps a gain
    // code onto it by subtracting 280.
    auto* gain = dialogcontrols::Fader(panel, QStringLiteral("isGainAux"), {146, 28, 30, 200}, -280, 120, 10);
    gain->Tag = 24;
    gain->OnChange = [this](QObject* s) { isGainAuxChange(s); };
    dialogcontrols::ReadOut(panel, QStringLiteral("cvdGainAux"), {130, 234, 62, 20});

    for (int i = 0; i < 16; ++i)
        BuildStrip(i, {kStripLeft + i * kStripW, 10, kStripW - 4, kStripH});
    // The width is 214 + 16 * 58 + 6 = 1148; the height of 310 leaves 10 px above and below the
    // 290-high strips.
    setFixedSize(kStripLeft + 16 * kStripW + 6, kStripH + 20);
    dialogcontrols::RegisterAll(m_controls, this);
    ShowReadOuts();
}

// Every control of a strip carries the input's two-digit suffix. The LED and the knob also hold
// the input in Tag, so the shared handlers know which mask bit or weight to change.
void TfmAutoMix::BuildStrip(int i, const QRect& geometry)
{
    auto* strip = new QGroupBox(this);
    strip->setObjectName(Numbered("rzgDuganIn", i));
    strip->setGeometry(geometry);
    const int w = geometry.width();
    auto* name = dialogcontrols::Caption(strip, Numbered("lbDuganIn", i), {0, 4, w, 16}, Qt::AlignCenter);
    name->setText(QStringLiteral("In %1").arg(i + 1));
    auto* automatic = new Led(strip);
    automatic->setObjectName(Numbered("slDuganAutoIn", i));
    automatic->setGeometry(4, 22, w - 6, 18);
    automatic->SetSwitch(true);
    automatic->SetCaption(QStringLiteral("Auto"));
    automatic->Tag = i;
    automatic->OnChangeUser = [this](QObject* s) { slDuganAutoIn01ChangeUser(s); };
    auto* level = new LevelBar(strip);
    level->setObjectName(Numbered("pbLevelIn", i));
    level->setGeometry(8, 50, 14, 150);
    // The bar reads -60..+20. SetInputLevel adds 20 to a reported level, and -100 is the idle
    // position used here and whenever the automix is off.
    level->SetRange(-60, 20);
    level->SetPosition(-100);
    // The fixed dB scale beside the bar.
    for (int db = 20; db >= -60; db -= 20) {
        auto* mark = new QLabel(strip);
        mark->setText(QString::number(db));
        mark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // The marks follow the bar's 80 dB over 150 px: 20 gives y 50, 0 gives y 87 and -60 gives
        // y 200. Subtracting 7 centres the 14-high label on its mark.
        const int y = 50 + int((20 - db) / 80.0 * 150);
        mark->setGeometry(25, y - 7, w - 26, 14);
        QFont small = mark->font();
        small.setPointSizeF(small.pointSizeF() * 0.8);
        mark->setFont(small);
    }
    auto* knob = new Knob(strip);
    knob->setObjectName(Numbered("kbDuganWeightIn", i));
    knob->setGeometry((w - 44) / 2, 208, 44, 44);
    // The knob range -280..120 matches the word sent as position + 280, so words run 0..400. Arrow
    // keys move half steps, which WholeStep settles.
    knob->SetPositionMin(-280);
    knob->SetPositionMax(120);
    knob->SetArrowStep(0.5);
    knob->SetPageStep(10);
    knob->SetWheelStep(1);
    knob->SetPosition(0);
    knob->Tag = i;
    knob->OnPositionChange = [this](QObject* s) { kbDuganWeightIn01PositionChange(s); };
    knob->OnMouseMove = [this](QObject* s, TShiftState, int, int) { kbDuganWeightIn01MouseMove(s); };
    dialogcontrols::Caption(strip, Numbered("lbGainIn", i), {0, 256, w, 16}, Qt::AlignCenter);
}

void TfmAutoMix::SetInputWeight(int input, int word)
{
    if (!IsInput(input))
        return;
    if (auto* knob = Find<Knob>(Numbered("kbDuganWeightIn", input))) {
        // For example, word 380 gives position 100 (+10.0dB), and word 0 gives -280 (-60.0dB).
        knob->SetPosition(word - 280);
        // The read-out follows the loaded value even when the position stays.
        if (auto* label = Find<QLabel>(Numbered("lbGainIn", input)))
            label->setText(WeightText(WholeStep(knob->Position())));
    }
}

void TfmAutoMix::SetInputLevel(int input, int level)
{
    if (!IsInput(input))
        return;
    if (auto* bar = Find<LevelBar>(Numbered("pbLevelIn", input)))
        bar->SetPosition(FAutoMixRecord.word4 != 0 ? level + 20 : -100);
}

void TfmAutoMix::SetInputLed(int input, bool on)
{
    if (!IsInput(input))
        return;
    if (auto* led = Find<Led>(Numbered("iledIn", input)))
        led->SetActive(on && (FAuxMask >> input & 1u) != 0);
}

void TfmAutoMix::ShowAuxGain(int gainCode)
{
    if (auto* bar = Find<TrackBar>(QStringLiteral("isGainAux")))
        bar->SetPosition(gainCode - 280);
    ShowGainText();
}

void TfmAutoMix::ShowDugan()
{
    auto* time = Find<TrackBar>(QStringLiteral("isDuganTime"));
    auto* ratio = Find<TrackBar>(QStringLiteral("isDuganRatio"));
    auto* ratioText = Find<ValueBox>(QStringLiteral("cvdDuganRatio"));
    auto* automatic = Find<BmpButton>(QStringLiteral("rzbDuganAuto"));
    // Nothing at all is shown unless all four controls exist.
    if (time == nullptr || ratio == nullptr || ratioText == nullptr || automatic == nullptr)
        return;
    time->SetPosition(FAutoMixRecord.sampleTime);
    // A stored ratio of 0 means automatic: Auto goes down, and the ratio fader and its read-out
    // are disabled.
    const bool fixed = FAutoMixRecord.ratio != 0;
    automatic->SetDown(!fixed);
    ratio->setEnabled(fixed);
    ratioText->setEnabled(fixed);
    // Automatic: the fader keeps its last position for when Auto is released.
    if (fixed)
        ratio->SetPosition(FAutoMixRecord.ratio);
    ShowTimeText();
    ShowRatioText();
}

void TfmAutoMix::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_AUTOMIX_TITLE")));
    if (auto* label = Find<QLabel>(QStringLiteral("lbDuganRatio")))
        label->setText(m_host.GetLanguageText(QStringLiteral("SID_AUTOMIX_RATIO")));
    if (auto* label = Find<QLabel>(QStringLiteral("lbDuganTime")))
        label->setText(m_host.GetLanguageText(QStringLiteral("SID_AUTOMIX_TIME")));
    if (auto* label = Find<QLabel>(QStringLiteral("lbGainNameAux")))
        label->setText(m_host.GetLanguageText(QStringLiteral("SID_GAIN")));
    // The flag is raised around the LED updates, so any handler they set off edits the record
    // without sending.
    FUpdatingControls = 1;
    for (int i = 0; i < 16; ++i) {
        const bool member = (FAuxMask >> i & 1u) != 0;
        if (auto* automatic = Find<Led>(Numbered("slDuganAutoIn", i)))
            automatic->SetActive(member && (FAutoMixRecord.inputMask >> i & 1u) != 0);
        if (auto* strip = Find<QGroupBox>(Numbered("rzgDuganIn", i)))
            strip->setEnabled(member);
    }
    FUpdatingControls = 0;
    ShowReadOuts();
}

void TfmAutoMix::ShowReadOuts()
{
    ShowTimeText();
    ShowRatioText();
    ShowGainText();
    for (int i = 0; i < 16; ++i) {
        auto* knob = Find<Knob>(Numbered("kbDuganWeightIn", i));
        auto* label = Find<QLabel>(Numbered("lbGainIn", i));
        if (knob != nullptr && label != nullptr)
            label->setText(WeightText(WholeStep(knob->Position())));
    }
}

void TfmAutoMix::ShowTimeText()
{
    auto* bar = Find<TrackBar>(QStringLiteral("isDuganTime"));
    auto* box = Find<ValueBox>(QStringLiteral("cvdDuganTime"));
    if (bar != nullptr && box != nullptr)
        box->SetText(QString::fromStdString(grids::FormatFixed((bar->Position() + 1) * 64.0L / 48.0L, 1, false, 3)) +
                     QStringLiteral("ms"));
}

void TfmAutoMix::ShowRatioText()
{
    auto* bar = Find<TrackBar>(QStringLiteral("isDuganRatio"));
    auto* box = Find<ValueBox>(QStringLiteral("cvdDuganRatio"));
    if (bar != nullptr && box != nullptr)
        box->SetText(QString::number(bar->Position()));
}

void TfmAutoMix::ShowGainText()
{
    auto* bar = Find<TrackBar>(QStringLiteral("isGainAux"));
    auto* box = Find<ValueBox>(QStringLiteral("cvdGainAux"));
    if (bar != nullptr && box != nullptr)
        box->SetText(QString::fromStdString(grids::GainText(bar->Position())));
}

void TfmAutoMix::isDuganTimeChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    if (bar == nullptr || Find<ValueBox>(QStringLiteral("cvdDuganTime")) == nullptr)
        return;
    ShowTimeText();
    // The read-out always follows the fader; the record and host change only when the move is not
    // made by the code itself.
    if (FUpdatingControls != 0)
        return;
    FAutoMixRecord.sampleTime = std::uint16_t(bar->Position());
    m_host.ChangeAutoMix(FAutoMixRecord);
}

void TfmAutoMix::isDuganRatioChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    if (bar == nullptr || Find<ValueBox>(QStringLiteral("cvdDuganRatio")) == nullptr)
        return;
    ShowRatioText();
    if (FUpdatingControls != 0)
        return;
    FAutoMixRecord.ratio = std::uint16_t(bar->Position());
    m_host.ChangeAutoMix(FAutoMixRecord);
}

void TfmAutoMix::rzbDuganAutoClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    auto* ratio = Find<TrackBar>(QStringLiteral("isDuganRatio"));
    auto* ratioText = Find<ValueBox>(QStringLiteral("cvdDuganRatio"));
    if (button == nullptr || ratio == nullptr || ratioText == nullptr)
        return;
    // Down means automatic, stored as ratio 0. Released, the fader's kept position becomes the
    // ratio again. This handler sends even while the updating flag is up.
    ratio->setEnabled(!button->Down());
    ratioText->setEnabled(!button->Down());
    FAutoMixRecord.ratio = button->Down() ? 0 : std::uint16_t(ratio->Position());
    m_host.ChangeAutoMix(FAutoMixRecord);
}

void TfmAutoMix::isGainAuxChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    if (bar == nullptr || Find<ValueBox>(QStringLiteral("cvdGainAux")) == nullptr)
        return;
    ShowGainText();
    // The Aux page's fader stores and sends the gain; this one only moves it.
    if (FUpdatingControls == 0)
        m_host.MoveAuxGainFader(bar->Position());
}

void TfmAutoMix::slDuganAutoIn01ChangeUser(QObject* sender)
{
    auto* automatic = dynamic_cast<Led*>(sender);
    if (automatic == nullptr || !IsInput(automatic->Tag))
        return;
    // Tag picks the bit: Tag 3 gives 0x0008. The mask changes even while updating, so the record
    // matches the LEDs, but only the other changes reach the host.
    const std::uint16_t bit = std::uint16_t(1u << automatic->Tag);
    FAutoMixRecord.inputMask =
        automatic->Active() ? std::uint16_t(FAutoMixRecord.inputMask | bit) : std::uint16_t(FAutoMixRecord.inputMask & ~bit);
    if (FUpdatingControls == 0)
        m_host.ChangeAutoMix(FAutoMixRecord);
}

void TfmAutoMix::kbDuganWeightIn01PositionChange(QObject* sender)
{
    auto* knob = dynamic_cast<Knob*>(sender);
    if (knob == nullptr || !IsInput(knob->Tag))
        return;
    auto* label = Find<QLabel>(Numbered("lbGainIn", knob->Tag));
    if (label == nullptr)
        return;
    // One whole step drives both the read-out and the weight sent, so a
    // half step from the arrow keys never shows one value and sends another.
    const int p = WholeStep(knob->Position());
    label->setText(WeightText(p));
    // Position p goes out as word p + 280, the inverse of SetInputWeight: positions -280..120
    // become words 0..400.
    if (FUpdatingControls == 0)
        m_host.ChangeAutoMixOption(knob->Tag, p + 280);
}

void TfmAutoMix::kbDuganWeightIn01MouseMove(QObject* sender)
{
    if (auto* knob = dynamic_cast<Knob*>(sender))
        knob->SetPosition(WholeStep(knob->Position()));
}
