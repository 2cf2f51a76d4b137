/*
 * Handles gain, polarity and mute edits from two surfaces: the shared channel editor (InA/OutA
 * controls, acting on the hub's selected channel) and the per-channel strips of the Gain and Dante
 * pages (acting on the channel held in each control's Tag). Connect finds the controls by name and
 * registers a handler on each, wrapping every call in Guarded. The editor handlers first copy the
 * new value onto the matching Gain page strip, then send it through the unit control and mirror it
 * to linked channels. The strip handlers update only their own control before sending, and the
 * Dante strips also skip the link-group mirror.
 */
#include "mainwindow/GainStrips.h"

#include "mainwindow/FMain.h"
#include "mainwindow/GainText.h"
#include "mainwindow/LinkGroups.h"
#include "model/Lunitcontrol.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <algorithm>

namespace {

// Maps a channel index to its strip letter: inputs 0-23 give A-X, and outputs start at 26, so 26
// gives A and 41 gives P.
QChar Letter(int channel)
{
    return QChar(char16_t(u'A' + (channel >= 26 ? channel - 26 : channel)));
}

// Analogue channels are inputs 0-15 and outputs 26-33, e.g. channel 30 is output E; the Dante
// inputs 16-23 and Dante outputs 34-41 fall outside.
bool IsAnalogue(int channel)
{
    return (channel >= 0 && channel < 16) || (channel >= 26 && channel < 34);
}

// The Gain page name of an analogue channel's control ("isGainBackupIn" +
// letter); empty for other channels.
QString BackupName(const char* role, int channel)
{
    // Example: role "rzbMute" with channel 2 gives "rzbMuteBackupInC", and with channel 27 gives
    // "rzbMuteBackupOutB".
    if (channel >= 0 && channel < 16)
        return QLatin1String(role) + QStringLiteral("BackupIn") + Letter(channel);
    if (channel >= 26 && channel < 34)
        return QLatin1String(role) + QStringLiteral("BackupOut") + Letter(channel);
    return {};
}

// The volume code of a fader position: position minus Min (0-400).
std::uint16_t VolumeCode(const TrackBar& fader)
{
    // Subtracting Min makes the code independent of the fader's range: with Min -280, as GainText
    // assumes, position 0 sends code 280 and position 120 sends 400. The clamp keeps the result
    // within 0-400 whatever range the fader has.
    return std::uint16_t(std::clamp(fader.Position() - fader.Min(), 0, 400));
}

} // namespace

void GainStrips::isGainInAChange(QObject* sender)
{
    auto* fader = dynamic_cast<TrackBar*>(sender);
    // Returns while the hub reports a control update in progress, so positions set from code send
    // nothing.
    if (m_hub.IsUpdatingControls() || fader == nullptr)
        return;
    // The editor acts on whichever channel is selected; a Dante channel has no Gain page copy to
    // keep in step, so nothing is sent for it from here.
    const int c = m_hub.SelectedChannel();
    if (!IsAnalogue(c))
        return;
    // Inputs 0-15 use the input editor's box, outputs 26-33 the output editor's box.
    auto* box = m_hub.Find<ValueBox>(c < 16 ? QStringLiteral("cvdGainInA") : QStringLiteral("cvdGainOutA"));
    auto* pageBox = m_hub.Find<ValueBox>(BackupName("cvdGain", c));
    auto* pageFader = m_hub.Find<TrackBar>(BackupName("isGain", c));
    // All three controls must exist; if any is missing, nothing is shown or sent.
    if (box == nullptr || pageBox == nullptr || pageFader == nullptr)
        return;
    const int p = fader->Position();
    // Formatted once and written to both boxes, so the editor and the page show the same text.
    const QString text = GainText(p);
    box->SetText(text);
    // Not inside the fill: the Gain page fader's own handler runs here and
    // sends its command as well.
    pageFader->SetPosition(p);
    pageBox->SetText(text);
    // Sends the editor fader's volume code for the selected channel, then mirrors the raw position
    // (not the code) onto the linked channels.
    m_hub.UnitControl().SetGain(c, VolumeCode(*fader));
    m_hub.Groups().MirrorGainToLinked(c, p);
}

void GainStrips::isGainBackupInAChange(QObject* sender)
{
    auto* fader = dynamic_cast<TrackBar*>(sender);
    if (m_hub.IsUpdatingControls() || fader == nullptr)
        return;
    // The channel comes from Tag, so each strip's Tag must hold its channel: 0-23 for input strips
    // A-X and 26-41 for output strips A-P. Any other Tag finds no box and the edit is dropped.
    const int c = fader->Tag;
    QString boxName;
    if (c >= 0 && c < 24)
        boxName = QStringLiteral("cvdGainBackupIn") + Letter(c);
    else if (c >= 26 && c < 42)
        boxName = QStringLiteral("cvdGainBackupOut") + Letter(c);
    auto* box = boxName.isEmpty() ? nullptr : m_hub.Find<ValueBox>(boxName);
    if (box == nullptr)
        return;
    const int p = fader->Position();
    // Only analogue strips mirror to the link group; Dante strips (16-23, 34-41) change their own
    // channel only.
    if (IsAnalogue(c))
        m_hub.Groups().MirrorGainToLinked(c, p);
    box->SetText(GainText(p));
    m_hub.UnitControl().SetGain(c, VolumeCode(*fader));
}

void GainStrips::rzbPhaseInAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (m_hub.IsUpdatingControls() || button == nullptr)
        return;
    // The partner is the Gain page's phase button for the selected channel; if it is not found,
    // nothing changes and nothing is sent.
    const int c = m_hub.SelectedChannel();
    auto* partner = m_hub.Find<BmpButton>(BackupName("rzbPhase", c));
    if (partner == nullptr)
        return;
    const bool d = button->Down();
    // Copies the pressed state to the page button, then gives both buttons the same language
    // caption so they always agree.
    partner->SetDown(d);
    const QString caption = m_hub.GetLanguageText(d ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF"));
    button->SetCaption(caption);
    partner->SetCaption(caption);
    // Polarity is sent as 1 while pressed and 0 while released.
    m_hub.UnitControl().SetPolarity(c, d ? 1 : 0);
    m_hub.Groups().MirrorPhaseToLinked(c, d);
}

void GainStrips::rzbPhaseBackupInAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    // The channel comes from Tag. Unlike the editor handler, this leaves the shared editor's
    // button as it is.
    const int c = button->Tag;
    const bool d = button->Down();
    button->SetCaption(m_hub.GetLanguageText(d ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF")));
    m_hub.UnitControl().SetPolarity(c, d ? 1 : 0);
    m_hub.Groups().MirrorPhaseToLinked(c, d);
}

// Used for the Dante strips: it sets the caption and sends polarity for the Tag channel, with no
// link-group mirror.
void GainStrips::rzbPhaseBackupInQClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    const bool d = button->Down();
    button->SetCaption(m_hub.GetLanguageText(d ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF")));
    m_hub.UnitControl().SetPolarity(button->Tag, d ? 1 : 0);
}

void GainStrips::rzbMuteInAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (m_hub.IsUpdatingControls() || button == nullptr)
        return;
    const int c = m_hub.SelectedChannel();
    auto* partner = m_hub.Find<BmpButton>(BackupName("rzbMute", c));
    if (partner == nullptr)
        return;
    const bool d = button->Down();
    // Mute copies only the pressed state, because mute buttons keep a single caption.
    partner->SetDown(d);
    m_hub.UnitControl().SetMute(c, d ? 1 : 0);
    m_hub.Groups().MirrorMuteToLinked(c, d);
}

void GainStrips::rzbMuteBackupInAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    const bool d = button->Down();
    m_hub.UnitControl().SetMute(button->Tag, d ? 1 : 0);
    m_hub.Groups().MirrorMuteToLinked(button->Tag, d);
}

// Used for the Dante mute strips: it sends the Tag channel's mute only, with no mirror.
void GainStrips::rzbMuteBackupInQClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    m_hub.UnitControl().SetMute(button->Tag, button->Down() ? 1 : 0);
}

void GainStrips::Connect()
{
    using Handler = void (GainStrips::*)(QObject*);
    // Controls not found by name are skipped without error. Each closure captures this, so the
    // GainStrips object must outlive the controls' callbacks.
    auto fader = [this](const QString& name, Handler handler) {
        if (auto* f = m_hub.Find<TrackBar>(name))
            f->OnChange = [this, handler](QObject* s) { Guarded([&] { (this->*handler)(s); }); };
    };
    auto button = [this](const QString& name, Handler handler) {
        if (auto* b = m_hub.Find<BmpButton>(name))
            b->OnClick = [this, handler](QObject* s) { Guarded([&] { (this->*handler)(s); }); };
    };
    // Both editors share one handler per kind; the handler tells input from output by the selected
    // channel, not by which control fired.
    for (const char* side : {"InA", "OutA"}) {
        fader(QStringLiteral("isGain") + QLatin1String(side), &GainStrips::isGainInAChange);
        button(QStringLiteral("rzbPhase") + QLatin1String(side), &GainStrips::rzbPhaseInAClick);
        button(QStringLiteral("rzbMute") + QLatin1String(side), &GainStrips::rzbMuteInAClick);
    }
    // Letters A-P are the inputs, Q-X the Dante inputs; outputs A-H, Dante outputs I-P.
    for (int n = 0; n < 24; ++n) {
        const QChar x = QChar(char16_t(u'A' + n));
        // n 16-23 are the Dante inputs Q-X; they get the Q handlers, which skip the link mirror.
        const bool dante = n >= 16;
        fader(QStringLiteral("isGainBackupIn") + x, &GainStrips::isGainBackupInAChange);
        button(QStringLiteral("rzbPhaseBackupIn") + x, dante ? &GainStrips::rzbPhaseBackupInQClick : &GainStrips::rzbPhaseBackupInAClick);
        button(QStringLiteral("rzbMuteBackupIn") + x, dante ? &GainStrips::rzbMuteBackupInQClick : &GainStrips::rzbMuteBackupInAClick);
    }
    for (int n = 0; n < 16; ++n) {
        const QChar x = QChar(char16_t(u'A' + n));
        // Outputs I-P (n 8-15) are the Dante outputs.
        const bool dante = n >= 8;
        // Output faders use the same handler as inputs, because it reads the channel from Tag.
        fader(QStringLiteral("isGainBackupOut") + x, &GainStrips::isGainBackupInAChange);
        button(QStringLiteral("rzbPhaseBackupOut") + x, dante ? &GainStrips::rzbPhaseBackupInQClick : &GainStrips::rzbPhaseBackupInAClick);
        button(QStringLiteral("rzbMuteBackupOut") + x, dante ? &GainStrips::rzbMuteBackupInQClick : &GainStrips::rzbMuteBackupInAClick);
    }
}
