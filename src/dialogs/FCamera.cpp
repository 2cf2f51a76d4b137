/*
 * Builds and drives the camera-tracking dialog: three gate faders with read-outs, a 4x4 grid of
 * input toggles each beside a round activity LED, the camera-position label and a hidden
 * default-position list. Controls are registered by name once, at the end of the constructor, and
 * found by those names afterwards; letters A-P in the names stand for inputs 0-15. The main window
 * sets the gate block and Aux mask, then calls ShowParams and FormShow. The fader and toggle
 * handlers edit FMixGateRecord and send the whole block to the host. The fader handlers send
 * nothing while FUpdatingControls is up.
 */
#include "dialogs/FCamera.h"

#include "dialogs/AuxDialogHosts.h"
#include "dialogs/DialogControls.h"
#include "model/ValueText.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace {
QChar Letter(int index)
{
    // Maps an input index to a capital letter: 0 gives A, 15 gives P.
    return QChar(char16_t(u'A' + index));
}
} // namespace

using dialogcontrols::MsText;
using dialogcontrols::ThresholdText;

TfmCamera::TfmCamera(AuxBusDialogHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmCamera"));
    dialogcontrols::UseConsoleFace(this);
    // Each row's stem gives the caption (lb), fader (is) and read-out (cvd) names, and the row
    // binds its handler through a member-function pointer.
    struct FaderRow
    {
        const char* stem;
        int min, max, page;
        void (TfmCamera::*handler)(QObject*);
    };
    // Threshold positions -100..0 are stored with 180 added. Attack and release positions 0..4999
    // are stored as they are.
    const FaderRow faders[] = {{"Threshold", -100, 0, 10, &TfmCamera::isThresholdChange},
                               {"Attack", 0, 4999, 1, &TfmCamera::isAttackChange},
                               {"Release", 0, 4999, 1, &TfmCamera::isReleaseChange}};
    int x = 10;
    for (const FaderRow& f : faders) {
        const QString stem = QLatin1String(f.stem);
        dialogcontrols::Caption(this, QStringLiteral("lb") + stem, {x, 10, 66, 18}, Qt::AlignCenter);
        auto* bar = dialogcontrols::Fader(this, QStringLiteral("is") + stem, {x + 18, 32, 30, 200}, f.min, f.max, f.page);
        bar->OnChange = [this, handler = f.handler](QObject* s) { (this->*handler)(s); };
        dialogcontrols::ReadOut(this, QStringLiteral("cvd") + stem, {x, 238, 66, 20});
        // The fader columns sit 70 px apart, at x 10, 80 and 150.
        x += 70;
    }
    dialogcontrols::Caption(this, QStringLiteral("lbNameCameraPos"), {230, 10, 90, 20});
    auto* position = dialogcontrols::Caption(this, QStringLiteral("lbCameraPos"), {324, 10, 70, 20});
    position->setText(QStringLiteral("None"));
    dialogcontrols::Caption(this, QStringLiteral("lbMatrix"), {230, 40, 200, 18});
    for (int i = 0; i < 16; ++i) {
        // There are four buttons per row: input 5 sits in column 1, row 1, at (302, 100), and its
        // LED is 52 px to the right.
        const int bx = 230 + (i % 4) * 72, by = 64 + (i / 4) * 36;
        auto* button = dialogcontrols::Toggle(this, QStringLiteral("rzb") + Letter(i) + QStringLiteral("Matrix"),
                                              {bx, by, 48, 26}, QStringLiteral("In%1").arg(i + 1), i + 1);
        button->Tag = i;
        button->OnClick = [this](QObject* s) { rzbAMatrixClick(s); };
        auto* led = new Led(this);
        led->setObjectName(QStringLiteral("iledIn") + Letter(i));
        led->setGeometry(bx + 52, by + 6, 14, 14);
        led->SetShape(Led::LedShape::Round);
    }
    // Nothing shows the default-position box; it is kept for its stored value.
    auto* defaults = new QGroupBox(this);
    defaults->setObjectName(QStringLiteral("rzgCameraDefault"));
    defaults->setGeometry(230, 210, 200, 50);
    dialogcontrols::Caption(defaults, QStringLiteral("lbNameCameraDefault"), {8, 18, 80, 20});
    auto* combo = new QComboBox(defaults);
    combo->setObjectName(QStringLiteral("rzcCameraDefault"));
    combo->setGeometry(90, 16, 100, 24);
    for (int i = 0; i < 8; ++i)
        combo->addItem(QStringLiteral("In") + Letter(i));
    // QComboBox::activated fires only on a user choice, so the item ShowParams selects sends
    // nothing.
    connect(combo, &QComboBox::activated, this, GuardedSlot(this, &TfmCamera::rzcCameraDefaultChange));
    defaults->setVisible(false);
    setFixedSize(530, 268);
    dialogcontrols::RegisterAll(m_controls, this);
    ShowReadOuts();
}

void TfmCamera::SetInputLed(int input, bool on)
{
    if (input < 0 || input >= 16)
        return;
    if (auto* led = Find<Led>(QStringLiteral("iledIn") + Letter(input)))
        led->SetActive(on && (FAuxMask >> input & 1u) != 0);
}

void TfmCamera::ShowParams(int cameraDefault)
{
    if (auto* bar = Find<TrackBar>(QStringLiteral("isThreshold")))
        bar->SetPosition(int(FMixGateRecord.threshold) - 180);
    if (auto* bar = Find<TrackBar>(QStringLiteral("isAttack")))
        bar->SetPosition(FMixGateRecord.attack);
    if (auto* bar = Find<TrackBar>(QStringLiteral("isRelease")))
        bar->SetPosition(FMixGateRecord.release);
    if (auto* combo = Find<QComboBox>(QStringLiteral("rzcCameraDefault"))) {
        const int item = cameraDefault - 1;
        // Position 1 selects InA and 8 selects InH; 0 or anything above 8 leaves no item selected.
        combo->setCurrentIndex(item >= 0 && item < combo->count() ? item : -1);
    }
    ShowReadOuts();
}

void TfmCamera::ShowCameraPosition(int input)
{
    if (auto* label = Find<QLabel>(QStringLiteral("lbCameraPos")))
        label->setText(input == 0 ? QStringLiteral("None") : QStringLiteral("In%1").arg(input));
}

void TfmCamera::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_CAMERA_TITLE")));
    const std::pair<const char*, const char*> captions[] = {
        {"lbNameCameraPos", "SID_CAMERA_POS"}, {"lbNameCameraDefault", "SID_CAMERA_DEFAULT"},
        {"lbThreshold", "SID_COMP_THRESHOLD"}, {"lbAttack", "SID_COMP_ATTACK"},
        {"lbRelease", "SID_COMP_RELEASE"},     {"lbMatrix", "SID_CH_SELECT"}};
    // A caption whose label is missing is skipped.
    for (const auto& [name, key] : captions)
        if (auto* label = Find<QLabel>(QLatin1String(name)))
            label->setText(m_host.GetLanguageText(QLatin1String(key)));
    for (int i = 0; i < 16; ++i) {
        auto* button = Find<BmpButton>(QStringLiteral("rzb") + Letter(i) + QStringLiteral("Matrix"));
        // The loop stops at the first missing button, leaving later ones untouched.
        if (button == nullptr)
            break;
        // A button's down state follows the block's inputMask. Buttons of inputs outside the Aux
        // mask are disabled but keep their down state.
        button->SetDown((FMixGateRecord.inputMask >> i & 1u) != 0);
        button->setEnabled((FAuxMask >> i & 1u) != 0);
    }
    ShowReadOuts();
}

void TfmCamera::ShowReadOuts()
{
    if (auto* bar = Find<TrackBar>(QStringLiteral("isThreshold")))
        if (auto* box = Find<ValueBox>(QStringLiteral("cvdThreshold")))
            box->SetText(ThresholdText(bar->Position()));
    for (const char* stem : {"Attack", "Release"})
        if (auto* bar = Find<TrackBar>(QStringLiteral("is") + QLatin1String(stem)))
            if (auto* box = Find<ValueBox>(QStringLiteral("cvd") + QLatin1String(stem)))
                box->SetText(MsText(bar->Position()));
}

void TfmCamera::isThresholdChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdThreshold"));
    if (bar == nullptr || box == nullptr)
        return;
    box->SetText(ThresholdText(bar->Position()));
    if (FUpdatingControls != 0)
        return;
    // This reverses ShowParams: fader -20 stores 160.
    FMixGateRecord.threshold = std::uint16_t(bar->Position() + 180);
    m_host.ChangeMixGate(FMixGateRecord);
}

void TfmCamera::isAttackChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdAttack"));
    if (bar == nullptr || box == nullptr)
        return;
    box->SetText(MsText(bar->Position()));
    if (FUpdatingControls != 0)
        return;
    FMixGateRecord.attack = std::uint16_t(bar->Position());
    m_host.ChangeMixGate(FMixGateRecord);
}

void TfmCamera::isReleaseChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdRelease"));
    if (bar == nullptr || box == nullptr)
        return;
    box->SetText(MsText(bar->Position()));
    if (FUpdatingControls != 0)
        return;
    FMixGateRecord.release = std::uint16_t(bar->Position());
    m_host.ChangeMixGate(FMixGateRecord);
}

void TfmCamera::rzbAMatrixClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr || button->Tag < 0 || button->Tag >= 16)
        return;
    // Tag 2 gives bit 0x0004. This handler sends without looking at the updating flag.
    const std::uint16_t bit = std::uint16_t(1u << button->Tag);
    FMixGateRecord.inputMask =
        button->Down() ? std::uint16_t(FMixGateRecord.inputMask | bit) : std::uint16_t(FMixGateRecord.inputMask & ~bit);
    m_host.ChangeMixGate(FMixGateRecord);
}

void TfmCamera::rzcCameraDefaultChange(int index)
{
    if (index >= 0)
        m_host.ChangeCameraDefault(index + 1);
}
