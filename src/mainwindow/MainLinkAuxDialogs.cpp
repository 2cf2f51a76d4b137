/*
 * Answers the link editor, group and sub control dialogs and Aux bus dialogs for the main window.
 * Most calls pass straight to TfmMain. The record-based changes are packed into the words
 * MainForwarders takes, and MainForwarders splits them into the model's records again.
 * ShowUnitImage goes the other way: it copies the model's link words, control records and automix
 * block into whichever of these dialogs exist.
 */
#include "mainwindow/MainLinkAuxDialogs.h"
#include "mainwindow/MainForwarders.h"

#include "mainwindow/CurveViews.h"
#include "mainwindow/FMain.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "model/PresetTransfer.h"
#include "model/ValueText.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

namespace {
// Index of the matrix entry whose low 16 bits the automix dialog shows as its Aux mask.
constexpr int kAux = 24;
} // namespace

void MainLinkAuxDialogs::ShowUnitImage()
{
    const LUnitControl& unit = m_w.UnitControl();
    const Forms& forms = m_w.Dialogs();
    // Link masks are shown only for channels 0-15 and 26-33.
    if (forms.fmLinkSel != nullptr) {
        for (int c = 0; c < 16; ++c)
            forms.fmLinkSel->ShowLinkMask(c, unit.GetLinkWord(c));
        for (int c = 26; c < 34; ++c)
            forms.fmLinkSel->ShowLinkMask(c, unit.GetLinkWord(c));
    }
    if (forms.fmSubCtrl != nullptr) {
        for (int side = 0; side < 2; ++side) {
            const LSubCtrlRecord sub = unit.GetSubCtrlRecord(side);
            // Packed as volume in bits 0-7, mute in bits 8-15 and select in the high half, the
            // layout ChangeSubCtrl takes.
            forms.fmSubCtrl->SetSubCtrlRecord(side, sub.volume | std::uint32_t(sub.mute) << 8 |
                                                        std::uint32_t(sub.select) << 16);
        }
    }
    if (forms.fmGroupCtrl != nullptr) {
        for (int g = 0; g < 8; ++g) {
            const LGroupCtrlRecord rec = unit.GetGroupCtrlRecord(g);
            // volume 0x40, mute 1 and members 0x00FF pack to 0x00FF0140, with the Dante members
            // passed separately.
            forms.fmGroupCtrl->SetGroupRecord(
                g, rec.volume | std::uint32_t(rec.mute) << 8 | std::uint32_t(rec.members) << 16, rec.danteMembers);
        }
    }
    if (forms.fmAutoMix != nullptr) {
        forms.fmAutoMix->SetAutoMixRecord(unit.GetAutoMixRecord());
        forms.fmAutoMix->SetAuxMask(std::uint16_t(unit.GetMatrix(kAux)));
    }
    if (forms.fmLinkSel != nullptr) {
        // Runs after the link masks above, so the buttons and captions reflect the masks just
        // shown.
        forms.fmLinkSel->RefreshMenuButtons();
        forms.fmLinkSel->ApplyMenuCaptions();
    }
}

QString MainLinkAuxDialogs::GetLanguageText(const QString& key) const
{
    return m_w.GetLanguageText(key);
}

std::uint32_t MainLinkAuxDialogs::GetChannelLinkWord(int channel) const
{
    return m_w.UnitControl().GetLinkWord(channel);
}

void MainLinkAuxDialogs::SetMenuCaption(int master, int member)
{
    m_w.SetMenuCaption(master, member);
}

void MainLinkAuxDialogs::ShowLinkGroups(int channel, bool visible)
{
    m_w.ShowLinkGroups(channel, visible);
}

void MainLinkAuxDialogs::CopyChannelSettings(int source, int target, bool redisplay)
{
    m_w.CopyChannelSettings(source, target, redisplay);
}

void MainLinkAuxDialogs::MarkOverviewCurveDirty(int channel)
{
    m_w.MarkOverviewCurveDirty(channel);
}

void MainLinkAuxDialogs::ChangeLink(int channel, std::uint32_t mask)
{
    // Only the low 16 bits of the mask are kept: 0x12345 becomes 0x2345.
    m_w.Forwarders().ChangeLink(channel, std::uint16_t(mask));
}

void MainLinkAuxDialogs::ReloadAfterLinkChange()
{
    m_w.ReloadAfterLinkChange();
}

void MainLinkAuxDialogs::ShowGainPage()
{
    // Clicks the gain page button and leaves it pressed; nothing happens if the button is not
    // found.
    if (auto* gain = m_w.Find<BmpButton>(QStringLiteral("rzbMenuGain"))) {
        gain->Click();
        gain->SetDown(true);
    }
}

void MainLinkAuxDialogs::RefreshGainOverview()
{
    m_w.Curves().RefreshGainOverview();
}

void MainLinkAuxDialogs::ChangeGroupCtrl(int group, const LGroupCtrlRecord& record)
{
    m_w.Forwarders().ChangeGroupCtrl(group, record.volume | std::uint32_t(record.mute) << 8 |
                                                std::uint32_t(record.members) << 16,
                                     record.danteMembers);
}

void MainLinkAuxDialogs::ChangeSubCtrl(int side, const LSubCtrlRecord& record)
{
    m_w.Forwarders().ChangeSubCtrl(side, record.volume | std::uint32_t(record.mute) << 8 |
                                             std::uint32_t(record.select) << 16);
}

void MainLinkAuxDialogs::ChangeAutoMix(const LAutoMixBlock& block)
{
    // sampleTime and ratio share the first word, word2 and inputMask the second; word4 goes as the
    // on/off field.
    m_w.Forwarders().ChangeAutoMix(block.sampleTime | std::uint32_t(block.ratio) << 16,
                                   block.word2 | std::uint32_t(block.inputMask) << 16, block.word4);
}

void MainLinkAuxDialogs::ChangeAutoMixOption(int input, int weight)
{
    m_w.Forwarders().ChangeAutoMixOption(input, std::uint16_t(weight));
}

void MainLinkAuxDialogs::ChangeMixGate(const LMixGateBlock& block)
{
    // attack with release, and threshold with inputMask, form the two words; word4 is the on/off
    // field.
    m_w.Forwarders().ChangeMixGate(block.attack | std::uint32_t(block.release) << 16,
                                   block.threshold | std::uint32_t(block.inputMask) << 16, block.word4);
}

void MainLinkAuxDialogs::ChangeCameraDefault(int value)
{
    // Written straight into the model, without the forwarders' check for controls being filled.
    m_w.UnitControl().SetCameraDefault(std::uint16_t(value));
}

void MainLinkAuxDialogs::ChangeCompParam(int channel, int kind, int value)
{
    m_w.ChangeCompParam(channel, kind, value);
}

void MainLinkAuxDialogs::MoveAuxGainFader(int position)
{
    // The fader's own handler shows the text, stores and sends.
    if (auto* bar = m_w.Find<TrackBar>(QStringLiteral("isGainAux")))
        bar->SetPosition(position);
}
