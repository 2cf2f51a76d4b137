/*
 * Handles the effect bus page. The bus's source-matrix buttons, gain, mute and effect on/off go
 * straight to the unit model as channel 25. Each of the four echo and four reverb faders edits one
 * 16-bit word of a four-word block, kept in FEchoParams or FReverbParams. A fader move writes its
 * word and box text; unless the controls are being filled, it then stores the block in the model
 * as two 32-bit halves and sends it to the unit. RefreshEffectPage fills the faders from the model
 * under the updating flag, then takes the model's words as the blocks.
 */
#include "mainwindow/EffectBus.h"

#include "mainwindow/BusTexts.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/FMain.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

namespace {
// The effect bus's channel index in the unit model's matrix, gain and mute calls.
constexpr int kEff = 25;

// Fader Tag -> word of its block, and the box under it.
constexpr int kEchoWord[4] = {3, 2, 1, 0};
constexpr const char* kEchoBox[4] = {"cvdEchoGain", "cvdEchoRepeat", "cvdEchoDelay", "cvdEchoPreDelay"};
constexpr const char* kEchoFader[4] = {"isEchoGain", "isEchoRepeat", "isEchoDelay", "isEchoPreDelay"};
// The reverb faders put Tag 1 (reflect) in word 1 and Tag 2 (time) in word 2, whereas echo Tag n
// goes to word 3 - n.
constexpr int kReverbWord[4] = {3, 1, 2, 0};
constexpr const char* kReverbBox[4] = {"cvdRvbGain", "cvdRvbReflect", "cvdRvbTime", "cvdRvbPreDelay"};
constexpr const char* kReverbFader[4] = {"isRvbGain", "isRvbReflect", "isRvbTime", "isRvbPreDelay"};

// Word 0 goes in the low half: words {0x0010, 0x0002, …} give 0x00020010. High packs words 2 and 3
// the same way.
std::uint32_t Low(const std::array<std::uint16_t, 4>& w)
{
    return w[0] | std::uint32_t(w[1]) << 16;
}
std::uint32_t High(const std::array<std::uint16_t, 4>& w)
{
    return w[2] | std::uint32_t(w[3]) << 16;
}

QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}
} // namespace

void EffectBus::Connect()
{
    // Both helpers bind only controls that exist. The handler is passed as a member pointer, so
    // one lambda shape serves every control.
    auto button = [this](const QString& name, void (EffectBus::*handler)(QObject*)) {
        if (auto* b = m_hub.Find<BmpButton>(name))
            b->OnClick = [this, handler](QObject* s) { Guarded([&] { (this->*handler)(s); }); };
    };
    auto fader = [this](const QString& name, void (EffectBus::*handler)(QObject*)) {
        if (auto* f = m_hub.Find<TrackBar>(name))
            f->OnChange = [this, handler](QObject* s) { Guarded([&] { (this->*handler)(s); }); };
    };
    // All 16 matrix buttons share one handler and are told apart by Tag.
    for (int i = 0; i < 16; ++i)
        button(QStringLiteral("rzb") + Letter(i) + QStringLiteral("MatrixEff"), &EffectBus::rzbAMatrixEffClick);
    button(QStringLiteral("rzbMuteEff"), &EffectBus::rzbMuteEffClick);
    button(QStringLiteral("rzbOnOffEff"), &EffectBus::rzbOnOffEffClick);
    button(QStringLiteral("rzbEffectSetEff"), &EffectBus::rzbEffectSetEffClick);
    fader(QStringLiteral("isGainEff"), &EffectBus::isGainEffChange);
    // The four echo faders share isEchoGainChange and the four reverb faders share
    // isRvbGainChange; the Tag picks the word, the box and the text.
    for (int tag = 0; tag < 4; ++tag) {
        fader(QLatin1String(kEchoFader[tag]), &EffectBus::isEchoGainChange);
        fader(QLatin1String(kReverbFader[tag]), &EffectBus::isRvbGainChange);
    }
}

void EffectBus::rzbAMatrixEffClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr || button->Tag < 0 || button->Tag > 15)
        return;
    LUnitControl& unit = m_hub.UnitControl();
    // Tag 3 gives bit 0x8. Pressing the button down sets the bit and releasing clears it, while
    // the read-modify-write leaves the other sources' bits as they were.
    const std::uint32_t bit = std::uint32_t{1} << unsigned(button->Tag);
    const std::uint32_t sources = unit.GetMatrix(kEff);
    unit.SetMatrix(kEff, button->Down() ? sources | bit : sources & ~bit);
}

void EffectBus::isGainEffChange(QObject* sender)
{
    auto* fader = dynamic_cast<TrackBar*>(sender);
    if (fader == nullptr)
        return;
    auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdGainEff"));
    if (box == nullptr)
        return;
    box->SetText(filltext::GainText(fader->Position()));
    // While the image is shown the fader only follows it: a word beyond the
    // fader's range stays as the unit holds it.
    if (m_hub.IsUpdatingControls())
        return;
    // The unit takes gain as an offset from the fader's Min: position -20 on a fader with Min -60
    // sends 40.
    m_hub.UnitControl().SetGain(kEff, std::uint16_t(fader->Position() - fader->Min()));
}

void EffectBus::rzbMuteEffClick(QObject* sender)
{
    if (auto* button = dynamic_cast<BmpButton*>(sender))
        m_hub.UnitControl().SetMute(kEff, button->Down() ? 1 : 0);
}

void EffectBus::rzbOnOffEffClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    // The caption follows the button state. SetEffect is passed the current effect volume, so only
    // the on/off state changes.
    button->SetCaption(m_hub.GetLanguageText(button->Down() ? QStringLiteral("SID_ON") : QStringLiteral("SID_OFF")));
    LUnitControl& unit = m_hub.UnitControl();
    unit.SetEffect(button->Down() ? 1 : 0, unit.GetEffectVolume());
}

// The word and its text follow the fader also while the image is shown; only
// a user's move goes to the image and the unit.
void EffectBus::isEchoGainChange(QObject* sender)
{
    auto* fader = dynamic_cast<TrackBar*>(sender);
    if (fader == nullptr || fader->Tag < 0 || fader->Tag > 3)
        return;
    auto* box = m_hub.Find<ValueBox>(QLatin1String(kEchoBox[fader->Tag]));
    if (box == nullptr)
        return;
    const int p = fader->Position();
    // Only this fader's word changes, and the other three keep their values, so the store and the
    // command below carry the whole block.
    FEchoParams[std::size_t(kEchoWord[fader->Tag])] = std::uint16_t(p);
    box->SetText(bustext::EchoText(fader->Tag, p));
    if (m_hub.IsUpdatingControls())
        return;
    // The model is updated before the command is sent, and both use the same two halves.
    StoreEchoParams(Low(FEchoParams), High(FEchoParams));
    m_hub.SendCmd(CM_MCS_ECHO(m_hub.GetUnitId(), Low(FEchoParams), High(FEchoParams)), false);
}

void EffectBus::isRvbGainChange(QObject* sender)
{
    auto* fader = dynamic_cast<TrackBar*>(sender);
    if (fader == nullptr || fader->Tag < 0 || fader->Tag > 3)
        return;
    auto* box = m_hub.Find<ValueBox>(QLatin1String(kReverbBox[fader->Tag]));
    if (box == nullptr)
        return;
    const int p = fader->Position();
    FReverbParams[std::size_t(kReverbWord[fader->Tag])] = std::uint16_t(p);
    box->SetText(bustext::ReverbText(fader->Tag, p));
    if (m_hub.IsUpdatingControls())
        return;
    StoreReverbParams(Low(FReverbParams), High(FReverbParams));
    m_hub.SendCmd(CM_MCS_RVB(m_hub.GetUnitId(), Low(FReverbParams), High(FReverbParams)), false);
}

// These helpers only forward the two halves to the model.
void EffectBus::StoreEchoParams(std::uint32_t word0, std::uint32_t word1)
{
    m_hub.UnitControl().SetEchoParams(word0, word1);
}

void EffectBus::StoreReverbParams(std::uint32_t word0, std::uint32_t word1)
{
    m_hub.UnitControl().SetReverbParams(word0, word1);
}

void EffectBus::RefreshEffectPage()
{
    const LUnitControl& unit = m_hub.UnitControl();
    const auto echo = unit.GetEchoParams().Words();
    const auto reverb = unit.GetReverbParams().Words();
    // The guard raises FUpdatingControls for this scope. The change handlers fired by SetPosition
    // then update words and boxes but neither store nor send.
    UpdatingGuard fill(m_hub.FUpdatingControls);
    for (int tag = 0; tag < 4; ++tag) {
        if (auto* fader = m_hub.Find<TrackBar>(QLatin1String(kEchoFader[tag]))) {
            fader->SetPosition(echo[std::size_t(kEchoWord[tag])]);
            // The box shows the fader; a word the fader cannot show (from a
            // file or the unit) stays in the block as the image holds it.
            if (auto* box = m_hub.Find<ValueBox>(QLatin1String(kEchoBox[tag])))
                box->SetText(bustext::EchoText(tag, fader->Position()));
        }
        if (auto* fader = m_hub.Find<TrackBar>(QLatin1String(kReverbFader[tag]))) {
            fader->SetPosition(reverb[std::size_t(kReverbWord[tag])]);
            if (auto* box = m_hub.Find<ValueBox>(QLatin1String(kReverbBox[tag])))
                box->SetText(bustext::ReverbText(tag, fader->Position()));
        }
    }
    // This must come after the loop. During the fill the handlers wrote each fader's position into
    // the blocks, possibly clamped, and this puts the model's words back.
    FEchoParams = echo;
    FReverbParams = reverb;
}

void EffectBus::rzbEffectSetEffClick(QObject* /*sender*/)
{
    TfmRvb* dialog = m_hub.Dialogs().fmRvb;
    if (dialog == nullptr)
        return;
    const LUnitControl& unit = m_hub.UnitControl();
    const LEchoBlock echo = unit.GetEchoParams();
    const LReverbBlock reverb = unit.GetReverbParams();
    dialog->SetEchoParams(echo.Word0(), echo.Word1());
    dialog->SetReverbParams(reverb.Word0(), reverb.Word1());
    // The dialog's updating flag is raised only around ShowFaders.
    dialog->SetUpdatingControls(true);
    dialog->ShowFaders(unit.GetEffectVolume());
    dialog->SetUpdatingControls(false);
    // RefreshEffectPage below runs only after the modal dialog has returned.
    modal::ShowModal(dialog);
    // The dialog edits the image; the page and its blocks follow it.
    RefreshEffectPage();
}
