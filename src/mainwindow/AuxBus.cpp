/*
 * Runs the Aux page. Connect looks each control up by name through the main form and hooks its
 * event to a member handler run inside Guarded. Each handler reads the control that changed,
 * updates the unit image held by LUnitControl, and then refreshes related controls or opens a
 * set-up dialog filled from that image. The fader handlers first put the position's text in their
 * value box. They write the unit only when the main form is not itself filling controls, so
 * showing the image does not turn into changes.
 */
#include "mainwindow/AuxBus.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "mainwindow/BusTexts.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/FMain.h"
#include "mainwindow/MainForwarders.h"
#include "mainwindow/matrix/AuxRule.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/DemoButton.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

namespace {
// Channel numbers as the unit image uses them: the Aux bus, the Effect bus, and the first output,
// from which kColumns matrix columns follow.
constexpr int kAux = 24;
constexpr int kEff = 25;
constexpr int kFirstOutput = 26;
constexpr int kColumns = 16;
// Font colours of an input's matrix delay label: one for an Aux member, one for any other input.
constexpr TColor kMemberColor = 0x00FF00;
constexpr TColor kOtherColor = 0xFFFFFF;
constexpr TColor kBtnFace = 0xFF00000F;

// Index 0 gives 'A' and index 2 gives 'C'; these letters build the per-input control names.
QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}

// stand-in until ChangeCompParam lands: the Aux threshold (kind 0) as the
// compressor handlers store and send it.
void ChangeAuxThreshold(LUnitControl& unit, int position)
{
    // The record stores the fader position offset by 180, so position -180 stores 0 and position
    // 40 stores 220.
    LCompRecord record = unit.GetComp(kAux);
    record.threshold = std::uint16_t(position + 180);
    unit.SetComp(kAux, record);
}
} // namespace

// A control that is not found is skipped, so a form without it simply leaves it unhooked.
void AuxBus::Connect()
{
    // Each hook captures the member-function pointer and later calls it with the event's sender
    // inside Guarded.
    auto button = [this](const QString& name, void (AuxBus::*handler)(QObject*)) {
        if (auto* b = m_hub.Find<BmpButton>(name))
            b->OnClick = [this, handler](QObject* s) { Guarded([&] { (this->*handler)(s); }); };
    };
    // The sixteen input buttons, rzbAMatrixAux to rzbPMatrixAux, share one handler, which tells
    // them apart by Tag.
    for (int i = 0; i < 16; ++i)
        button(QStringLiteral("rzb") + Letter(i) + QStringLiteral("MatrixAux"), &AuxBus::rzbAMatrixAuxClick);
    button(QStringLiteral("rzbMuteAux"), &AuxBus::rzbMuteAuxClick);
    button(QStringLiteral("rzbCompSetAux"), &AuxBus::rzbCompSetAuxClick);
    button(QStringLiteral("rzbAutoMixOnOffAux"), &AuxBus::rzbAutoMixOnOffAuxClick);
    button(QStringLiteral("rzbAutoMixSetAux"), &AuxBus::rzbAutoMixSetAuxClick);
    button(QStringLiteral("rzbCameraOnOffAux"), &AuxBus::rzbCameraOnOffAuxClick);
    button(QStringLiteral("rzbCameraSetAux"), &AuxBus::rzbCameraSetAuxClick);
    button(QStringLiteral("rzbAecOnOffAux"), &AuxBus::rzbAecOnOffAuxClick);
    button(QStringLiteral("rzbAecSetAux"), &AuxBus::rzbAecSetAuxClick);
    auto fader = [this](const char* name, void (AuxBus::*handler)(QObject*)) {
        if (auto* f = m_hub.Find<TrackBar>(QLatin1String(name)))
            f->OnChange = [this, handler](QObject* s) { Guarded([&] { (this->*handler)(s); }); };
    };
    fader("isGainAux", &AuxBus::isGainAuxChange);
    fader("isCompThresholdAux", &AuxBus::isCompThresholdAuxChange);
    // The Aux and Effect EQ bypass buttons share one handler, which takes the bus from the
    // button's Tag.
    for (const char* name : {"vrbEqBypassAux", "vrbEqBypassEff"})
        if (auto* b = m_hub.Find<DemoButton>(QLatin1String(name)))
            b->OnClick = [this](QObject* s) { Guarded([&] { vrbEqBypassAuxClick(s); }); };
}

// An input joins or leaves the Aux. Joining removes its direct routes to the
// outputs that take the Aux; leaving switches nothing back on. The cells of
// every column then show the rule the matrix page keeps.
void AuxBus::rzbAMatrixAuxClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    // Tag is the input number; a Tag outside 0-15 has no bit in the 16-bit masks, so the click is
    // ignored.
    if (button == nullptr || button->Tag < 0 || button->Tag > 15)
        return;
    const int input = button->Tag;
    // Input 3, for example, is bit 0x0008 in both the automix mask and the Aux matrix word.
    const auto bit = std::uint16_t(1u << unsigned(input));
    const bool joining = button->Down();
    LUnitControl& unit = m_hub.UnitControl();

    // The automix mask is written before the label lookup, so it follows the click even when the
    // label is missing.
    LAutoMixBlock automix = unit.GetAutoMixRecord();
    automix.inputMask = joining ? automix.inputMask | bit : automix.inputMask & ~bit;
    unit.SetAutoMix(automix);

    auto* label = m_hub.Find<Label>(QStringLiteral("lbMatrixDelayIn") + Letter(input));
    // Without the input's delay label, neither the Aux matrix word nor the output columns are
    // changed.
    if (label == nullptr)
        return;
    // The Aux members are the low 16 bits of the Aux matrix word.
    auto members = std::uint16_t(unit.GetMatrix(kAux));
    if (joining) {
        members |= bit;
        label->SetFontColor(kMemberColor);
        for (int column = 0; column < kColumns; ++column) {
            const std::uint32_t mask = unit.GetMatrix(kFirstOutput + column);
            // Only columns that DropAuxMembers actually changed are written back.
            const std::uint32_t kept = matrix::DropAuxMembers(mask, bit);
            if (kept != mask)
                unit.SetMatrix(kFirstOutput + column, kept);
        }
    } else {
        members &= std::uint16_t(~bit);
        label->SetFontColor(kOtherColor);
    }
    unit.SetMatrix(kAux, members);
    // Every column is redrawn, because joining may have removed a route from any output.
    for (int column = 0; column < kColumns; ++column)
        m_hub.RefreshMatrixButtons(column);
    if (auto* picture = m_hub.Find<QWidget>(QStringLiteral("pbMatrix")))
        picture->update();
}

void AuxBus::isGainAuxChange(QObject* sender)
{
    auto* fader = dynamic_cast<TrackBar*>(sender);
    if (fader == nullptr)
        return;
    auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdGainAux"));
    if (box == nullptr)
        return;
    // The box follows the fader even while controls are being filled.
    box->SetText(filltext::GainText(fader->Position()));
    // While the image is shown the fader only follows it: a word beyond the
    // fader's range stays as the unit holds it.
    if (m_hub.IsUpdatingControls())
        return;
    // The unit takes the gain as an offset from the fader minimum: with a minimum of -100,
    // position -20 stores 80.
    m_hub.UnitControl().SetGain(kAux, std::uint16_t(fader->Position() - fader->Min()));
}

void AuxBus::rzbMuteAuxClick(QObject* sender)
{
    if (auto* button = dynamic_cast<BmpButton*>(sender))
        m_hub.UnitControl().SetMute(kAux, button->Down() ? 1 : 0);
}

void AuxBus::isCompThresholdAuxChange(QObject* sender)
{
    auto* fader = dynamic_cast<TrackBar*>(sender);
    if (fader == nullptr)
        return;
    // The text is set before the updating check, so the box also follows while the image is shown.
    if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdCompThresholdAux")))
        box->SetText(bustext::AuxThresholdText(fader->Position()));
    if (m_hub.IsUpdatingControls())
        return;
    ChangeAuxThreshold(m_hub.UnitControl(), fader->Position());
}

namespace {
// The caption comes from the language text for the button's current state.
void ShowOnOffCaption(TfmMain& hub, BmpButton& button)
{
    button.SetCaption(hub.GetLanguageText(button.Down() ? QStringLiteral("SID_ON") : QStringLiteral("SID_OFF")));
}
} // namespace

void AuxBus::rzbAutoMixOnOffAuxClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    ShowOnOffCaption(m_hub, *button);
    LUnitControl& unit = m_hub.UnitControl();
    LAutoMixBlock automix = unit.GetAutoMixRecord();
    // The automix switch is stored in word4 as 1 or 0.
    automix.word4 = button->Down() ? 1 : 0;
    unit.SetAutoMix(automix);
    // A dialog that already exists gets the same record, so it matches the image the next time it
    // opens.
    if (TfmAutoMix* dialog = m_hub.Dialogs().fmAutoMix)
        dialog->SetAutoMixRecord(automix);
}

void AuxBus::rzbCameraOnOffAuxClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    ShowOnOffCaption(m_hub, *button);
    LUnitControl& unit = m_hub.UnitControl();
    LMixGateBlock camera = unit.GetMixGateRecord();
    // The camera switch is stored in the mix-gate record's word4 as 1 or 0.
    camera.word4 = button->Down() ? 1 : 0;
    unit.SetMixGate(camera);
}

void AuxBus::rzbAecOnOffAuxClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    ShowOnOffCaption(m_hub, *button);
    // The echo-canceller switch goes to the unit through the main form's forwarders rather than
    // through the image directly.
    m_hub.Forwarders().ChangeAec(5, button->Down() ? 1 : 0);
}

void AuxBus::rzbCompSetAuxClick(QObject* /*sender*/)
{
    TfmComp* dialog = m_hub.Dialogs().fmComp;
    if (dialog == nullptr)
        return;
    // The record is shown with the dialog's updating flag raised and lowered around it, just as
    // the main form does around its own filling.
    dialog->SetUpdatingControls(true);
    dialog->ShowCompRecord(m_hub.UnitControl().GetComp(kAux));
    dialog->SetUpdatingControls(false);
    // The compressor LED starts off each time the dialog opens.
    dialog->SetCompLed(false);
    modal::ShowModal(dialog);
}

void AuxBus::rzbCameraSetAuxClick(QObject* /*sender*/)
{
    TfmCamera* dialog = m_hub.Dialogs().fmCamera;
    if (dialog == nullptr)
        return;
    const LUnitControl& unit = m_hub.UnitControl();
    // The parameters and the Aux member mask go in before the flag is raised; only the display of
    // the default is wrapped.
    dialog->SetParams(unit.GetMixGateRecord());
    dialog->SetAuxMask(std::uint16_t(unit.GetMatrix(kAux)));
    dialog->SetUpdatingControls(true);
    // The dialog keeps its list's index in the list: a default beyond it selects nothing.
    dialog->ShowParams(unit.GetCameraDefault());
    dialog->SetUpdatingControls(false);
    modal::ShowModal(dialog);
}

void AuxBus::rzbAutoMixSetAuxClick(QObject* /*sender*/)
{
    TfmAutoMix* dialog = m_hub.Dialogs().fmAutoMix;
    if (dialog == nullptr)
        return;
    const LUnitControl& unit = m_hub.UnitControl();
    // The dialog gets the image's automix record and Aux member mask, then each input's weight,
    // with every input level reset to -100.
    dialog->SetAutoMixRecord(unit.GetAutoMixRecord());
    dialog->SetAuxMask(std::uint16_t(unit.GetMatrix(kAux)));
    dialog->SetUpdatingControls(true);
    for (int input = 0; input < 16; ++input) {
        dialog->SetInputWeight(input, unit.GetAutoMixInputWord(input));
        dialog->SetInputLevel(input, -100);
    }
    // The Aux gain and the Dugan display are shown while the flag is still raised.
    dialog->ShowAuxGain(unit.GetGain(kAux));
    dialog->ShowDugan();
    dialog->SetUpdatingControls(false);
    modal::ShowModal(dialog);
}

void AuxBus::rzbAecSetAuxClick(QObject* /*sender*/)
{
    // The image fills this dialog whenever it is shown.
    if (TfmAec* dialog = m_hub.Dialogs().fmAec)
        modal::ShowModal(dialog);
}

void AuxBus::vrbEqBypassAuxClick(QObject* sender)
{
    auto* button = dynamic_cast<DemoButton*>(sender);
    // Tag is the bus, 24 for Aux or 25 for Effect; any other Tag is ignored.
    if (button == nullptr || (button->Tag != kAux && button->Tag != kEff))
        return;
    const int bus = button->Tag;
    auto* plot = m_hub.Find<LMyFFTDrawHpLp6dB>(bus == kAux ? QStringLiteral("fftDrawAux") : QStringLiteral("fftDrawEff"));
    if (plot == nullptr)
        return;
    LUnitControl& unit = m_hub.UnitControl();
    // The click toggles the bypass stored in the image: a nonzero mask becomes 0, and zero becomes
    // 1.
    const bool bypassed = unit.GetEqBypassMask(bus) != 0;
    const std::uint16_t word = bypassed ? 0 : 1;
    // BYPASS is drawn on the bus plot when bypass turns on, and an empty text when it turns off.
    plot->DrawTextA(plot->width() / 3, plot->height() / 4, 60, kBtnFace, "Times New Roman", bypassed ? "" : "BYPASS");
    unit.StoreEqBypassMask(bus, word);
    plot->update();
    // The unit gets the change as an MCS EQ-bypass command carrying the bus and the new word, sent
    // after the image has stored it.
    m_hub.SendCmd(CM_MCS_CMD(m_hub.GetUnitId(), mcs::MCS_EQ_BYPASS, std::uint8_t(bus), std::uint8_t(word)), false);
}
