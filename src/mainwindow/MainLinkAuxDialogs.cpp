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
constexpr int kAux = 24;

QChar Letter(int index)
{
    return QChar(char16_t(u'A' + index));
}
} // namespace

void MainLinkAuxDialogs::ShowUnitImage()
{
    const LUnitControl& unit = m_w.UnitControl();
    const Forms& forms = m_w.Dialogs();
    if (forms.fmLinkSel != nullptr) {
        for (int c = 0; c < 16; ++c)
            forms.fmLinkSel->ShowLinkMask(c, unit.GetLinkWord(c));
        for (int c = 26; c < 34; ++c)
            forms.fmLinkSel->ShowLinkMask(c, unit.GetLinkWord(c));
    }
    if (forms.fmSubCtrl != nullptr) {
        for (int side = 0; side < 2; ++side) {
            const LSubCtrlRecord sub = unit.GetSubCtrlRecord(side);
            forms.fmSubCtrl->SetSubCtrlRecord(side, sub.volume | std::uint32_t(sub.mute) << 8 |
                                                        std::uint32_t(sub.select) << 16);
        }
    }
    if (forms.fmGroupCtrl != nullptr) {
        for (int g = 0; g < 8; ++g) {
            const LGroupCtrlRecord rec = unit.GetGroupCtrlRecord(g);
            forms.fmGroupCtrl->SetGroupRecord(
                g, rec.volume | std::uint32_t(rec.mute) << 8 | std::uint32_t(rec.members) << 16, rec.danteMembers);
        }
    }
    if (forms.fmAutoMix != nullptr) {
        forms.fmAutoMix->SetAutoMixRecord(unit.GetAutoMixRecord());
        forms.fmAutoMix->SetAuxMask(std::uint16_t(unit.GetMatrix(kAux)));
    }
    if (forms.fmLinkSel != nullptr) {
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

// stand-in until SetMenuCaption lands
void MainLinkAuxDialogs::SetMenuCaption(int master, int member)
{
    const bool input = member >= 0 && member < 16;
    const bool output = member >= 26 && member < 34;
    if (!input && !output)
        return;
    const int base = input ? 1 : -25;
    auto* button = m_w.Find<BmpButton>((input ? QStringLiteral("rzbMenuIn") : QStringLiteral("rzbMenuOut")) +
                                       Letter(input ? member : member - 26));
    if (button == nullptr)
        return;
    button->SetCaption(master == member
                           ? (input ? QStringLiteral("In%1") : QStringLiteral("Out%1")).arg(master + base)
                           : QStringLiteral("%1=%2").arg(member + base).arg(master + base));
}

// stand-in until ShowLinkGroups lands: the compare overlays stay as they are.
void MainLinkAuxDialogs::ShowLinkGroups(int, bool) {}

void MainLinkAuxDialogs::CopyChannelSettings(int source, int target, bool redisplay)
{
    m_w.Transfer().CopyChannelSettings(source, target, redisplay);
}

void MainLinkAuxDialogs::MarkOverviewCurveDirty(int channel)
{
    m_w.MarkOverviewCurveDirty(channel);
}

void MainLinkAuxDialogs::ChangeLink(int channel, std::uint32_t mask)
{
    m_w.Forwarders().ChangeLink(channel, std::uint16_t(mask));
}

void MainLinkAuxDialogs::ReloadAfterLinkChange()
{
    m_w.Transfer().ReloadAfterLinkChange();
    if (auto* link = m_w.Find<BmpButton>(QStringLiteral("rzbMenuLink")))
        link->setFocus();
}

void MainLinkAuxDialogs::ShowGainPage()
{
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
    m_w.Forwarders().ChangeAutoMix(block.sampleTime | std::uint32_t(block.ratio) << 16,
                                   block.word2 | std::uint32_t(block.inputMask) << 16, block.word4);
}

void MainLinkAuxDialogs::ChangeAutoMixOption(int input, int weight)
{
    m_w.Forwarders().ChangeAutoMixOption(input, std::uint16_t(weight));
}

void MainLinkAuxDialogs::ChangeMixGate(const LMixGateBlock& block)
{
    m_w.Forwarders().ChangeMixGate(block.attack | std::uint32_t(block.release) << 16,
                                   block.threshold | std::uint32_t(block.inputMask) << 16, block.word4);
}

void MainLinkAuxDialogs::ChangeCameraDefault(int value)
{
    m_w.UnitControl().SetCameraDefault(std::uint16_t(value));
}

// stand-in until ChangeCompParam lands
void MainLinkAuxDialogs::ChangeCompParam(int channel, int kind, int value)
{
    LUnitControl& unit = m_w.UnitControl();
    LCompRecord record = unit.GetComp(channel);
    switch (kind) {
    case 0:
        record.threshold = std::uint16_t(grids::ThresholdPositionToStored(value));
        if (channel == kAux) {
            if (auto* bar = m_w.Find<TrackBar>(QStringLiteral("isCompThresholdAux"))) {
                // The Aux page's fader follows without sending a second frame.
                UpdatingGuard quiet(m_w.FUpdatingControls);
                bar->SetPosition(value);
                if (auto* box = m_w.Find<ValueBox>(QStringLiteral("cvdCompThresholdAux")))
                    box->SetText(QString::fromStdString(grids::ThresholdText(bar->Position())) + QStringLiteral("dB"));
            }
        }
        break;
    case 1: record.attack = std::uint16_t(value); break;
    case 2: record.release = std::uint16_t(value); break;
    case 3: record.ratio = std::uint16_t(value); break;
    default: return;
    }
    if (!m_w.IsUpdatingControls())
        unit.SetComp(channel, record);
}

void MainLinkAuxDialogs::MoveAuxGainFader(int position)
{
    auto* bar = m_w.Find<TrackBar>(QStringLiteral("isGainAux"));
    if (bar == nullptr)
        return;
    const int before = bar->Position();
    bar->SetPosition(position);
    // stand-in until the Aux gain fader's own handler lands: it stores and sends.
    if (bar->OnChange || bar->Position() == before)
        return;
    if (auto* box = m_w.Find<ValueBox>(QStringLiteral("cvdGainAux")))
        box->SetText(QString::fromStdString(grids::GainText(bar->Position())));
    if (!m_w.IsUpdatingControls())
        m_w.UnitControl().SetGain(kAux, std::uint16_t(bar->Position() + 280));
}
