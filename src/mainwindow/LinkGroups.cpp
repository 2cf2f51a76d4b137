/*
 * Keeps the page controls of linked channels in line with an edit, and handles the group-related
 * captions, curve toggles and channel names of the main window. Each mirror reads the group
 * through Members, which turns the model's link word into channel numbers. It then writes the
 * value into the model for each member and updates that member's widgets, which it finds by name.
 * Widget names are built from a prefix, the side ("In"/"Out") and a channel letter, and any widget
 * that is not found is skipped. ShowLinkGroups clears the hub's overview and compare mask bits and
 * removes curves from plots. Connect hooks hover-cursor feedback onto the block diagram labels
 * listed by ClickableLabelNames.
 */
#include "mainwindow/LinkGroups.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "controls/curve/Plot.h"
#include "mainwindow/ChannelEditor.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/DelayEditor.h"
#include "mainwindow/DynamicsEdits.h"
#include "mainwindow/FMain.h"
#include "mainwindow/GainText.h"
#include "mainwindow/LinkMaster.h"
#include "model/Lunitcontrol.h"
#include "model/PresetTransfer.h"
#include "model/ValueText.h"
#include "platform/AnsiText.h"
#include "platform/SlotGuard.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"

#include <algorithm>

namespace {

// Plot slots of the Gain page's two overview plots; RedrawPlot draws these through fixed widget
// names rather than through the curve views.
constexpr int kOverviewIn = 42;
constexpr int kOverviewOut = 43;
// Combo index that stands for line level; it is also the upper bound of the microphone item range.
constexpr int kLineItem = 50; // "0 dB"
// Example: mic value 51 selects item 0, value 30 selects item 21 and value 1 selects item 50.
constexpr int kMicTop = 51;   // item i stands for mic value 51 - i

// The channel letter of the strip names: 'A' + channel for 0-23, 'A' +
// channel - 26 for 26-41.
QChar Letter(int channel)
{
    // Example: channel 2 gives 'C' and channel 27 gives 'B', so output 27's widgets end in "OutB".
    return QChar(char16_t(u'A' + (channel >= 26 ? channel - 26 : channel)));
}

QString Side(int channel)
{
    // The split matches Letter: channels below 26 are input-side names and the rest are
    // output-side names.
    return channel < 26 ? QStringLiteral("In") : QStringLiteral("Out");
}

// A missing plot control is skipped, so no redraw happens and no error is raised.
void RedrawPlot(TfmMain& hub, int slot)
{
    if (slot == kOverviewIn || slot == kOverviewOut) {
        if (auto* control = hub.Find<LMyFFTDrawHpLp6dB>(slot == kOverviewIn ? QStringLiteral("fftDrawGainIn")
                                                                            : QStringLiteral("fftDrawGainOut")))
            control->UpdateCurvePage();
        return;
    }
    if (auto* control = hub.Curves().PlotControl(slot))
        control->UpdateCurvePage();
}

} // namespace

// Example: channel 28 with a link word of binary 101 gives {26, 28}; bits beyond the 16 input or 8
// output positions are never read.
std::vector<int> LinkGroups::Members(int channel) const
{
    // The mirrors split at 16: only inputs 0-15 and outputs 26-33 have groups.
    int first = 0;
    int count = 0;
    if (channel >= 0 && channel < 16) {
        first = 0;
        count = 16;
    } else if (channel >= 26 && channel < 34) {
        first = 26;
        count = 8;
    } else {
        return {};
    }
    const std::uint16_t group = GetLinkGroupMask(m_hub.UnitControl(), channel);
    std::vector<int> members;
    for (int i = 0; i < count; ++i)
        if (group >> i & 1u)
            members.push_back(first + i);
    return members;
}

// The edited channel is itself a member, so its own record and backup widgets are written too.
void LinkGroups::MirrorGainToLinked(int channel, int position)
{
    const std::vector<int> members = Members(channel);
    if (members.empty())
        return;
    // The updating flag is held for the whole loop, so the member widgets' change handlers only
    // store their values.
    UpdatingGuard fill(m_hub.FUpdatingControls);
    LUnitControl& unit = m_hub.UnitControl();
    // The text depends only on the position, so it is formed once and shared by every member.
    const QString text = GainText(position);
    for (int m : members) {
        // Stored gain is position + 280 clamped to 0-400: position -280 stores 0, 0 stores 280,
        // and 120 or more stores 400.
        unit.SetGain(m, std::uint16_t(std::clamp(position + 280, 0, 400)));
        if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvdGainBackup") + Side(m) + Letter(m)))
            box->SetText(text);
        if (auto* fader = m_hub.Find<TrackBar>(QStringLiteral("isGainBackup") + Side(m) + Letter(m)))
            fader->SetPosition(position);
    }
}

// The delay page places the images and texts itself, so this only forwards the call.
void LinkGroups::MirrorDelayToLinked(int channel, int samples, int imageLeft)
{
    // The delay page knows its rows' geometry and the unit its texts are in.
    m_hub.Delays().ShowDelayOnMembers(channel, samples, imageLeft);
}

void LinkGroups::MirrorCompToLinked(int channel, int kind, int position)
{
    // The final argument picks compressor (false) or gate (true) on the shared dynamics editor.
    m_hub.DynamicsEditing().ShowOnMembers(channel, kind, position, false);
}

void LinkGroups::MirrorGateToLinked(int channel, int kind, int position)
{
    m_hub.DynamicsEditing().ShowOnMembers(channel, kind, position, true);
}

// The caption is looked up once; the polarity and button are set for every member, including the
// channel itself.
void LinkGroups::MirrorPhaseToLinked(int channel, bool inverted)
{
    const QString caption = m_hub.GetLanguageText(inverted ? QStringLiteral("SID_PHASE_ON") : QStringLiteral("SID_PHASE_OFF"));
    for (int m : Members(channel)) {
        m_hub.UnitControl().SetPolarity(m, inverted ? 1 : 0);
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbPhaseBackup") + Side(m) + Letter(m))) {
            button->SetDown(inverted);
            button->SetCaption(caption);
        }
    }
}

void LinkGroups::MirrorMicLineToLinked(int channel, int value)
{
    // Only inputs 0-15 have microphone and line controls.
    if (channel < 0 || channel >= 16)
        return;
    // Any value above 0 means microphone; 0 means line.
    const bool mic = value > 0;
    const QString caption = m_hub.GetLanguageText(mic ? QStringLiteral("SID_POTENT_MIC") : QStringLiteral("SID_POTENT_LINE"));
    for (int m : Members(channel)) {
        // The edited channel is skipped, so only the other members' values and controls are set
        // here.
        if (m == channel)
            continue;
        m_hub.UnitControl().SetMicGain(m, std::uint8_t(value));
        const QChar x = Letter(m);
        auto* line = m_hub.Find<BmpButton>(QStringLiteral("rzbLineBackupIn") + x);
        auto* combo = m_hub.Find<ComboBox>(QStringLiteral("rzcLineBackupIn") + x);
        auto* phantom = m_hub.Find<BmpButton>(QStringLiteral("rzbPhantomBackupIn") + x);
        auto* arrows = m_hub.Find<UpDown>(QStringLiteral("udLineBackupIn") + x);
        if (line != nullptr) {
            line->SetCaption(caption);
            line->SetDown(mic);
        }
        if (combo != nullptr) {
            // Example: mic value 60 gives 51 - 60 = -9, which is clamped to item 0; line mode
            // always shows item 50.
            combo->SetItemIndex(mic ? std::clamp(kMicTop - value, 0, kLineItem) : kLineItem);
            combo->setEnabled(mic);
        }
        if (phantom != nullptr) {
            // Switching to line forces phantom power off and greys the button out, while switching
            // to microphone only re-enables it and leaves its state unchanged.
            if (!mic)
                phantom->SetDown(false);
            phantom->setEnabled(mic);
        }
        if (arrows != nullptr)
            arrows->setEnabled(mic);
    }
}

void LinkGroups::MirrorMuteToLinked(int channel, bool muted)
{
    for (int m : Members(channel)) {
        m_hub.UnitControl().SetMute(m, muted ? 1 : 0);
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbMuteBackup") + Side(m) + Letter(m)))
            button->SetDown(muted);
    }
}

void LinkGroups::MirrorPhantomToLinked(int channel, bool on)
{
    // Phantom buttons exist only on inputs, so the widget name uses a fixed "In".
    if (channel < 0 || channel >= 16)
        return;
    for (int m : Members(channel)) {
        m_hub.UnitControl().SetPhantom(m, on ? 1 : 0);
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbPhantomBackupIn") + Letter(m)))
            button->SetDown(on);
    }
}

void LinkGroups::ShowLinkGroups(int channel, bool visible)
{
    // Only inputs 0-15 and outputs 26-33 have groups; any other channel returns without changes.
    const bool input = channel >= 0 && channel < 16;
    const bool output = channel >= 26 && channel < 34;
    if (!input && !output)
        return;
    const QString side = Side(channel);
    // If the channel's page button is missing, nothing is touched.
    if (m_hub.Find<BmpButton>(QStringLiteral("rzbMenu") + side + Letter(channel)) == nullptr)
        return;
    // The bit is indexed by the channel number itself, so output 26 uses bit 26; masking with 31
    // keeps the shift below 32.
    const std::uint32_t bit = 1u << (unsigned(channel) & 31u);
    const int overview = input ? kOverviewIn : kOverviewOut;
    if (auto* toggle = m_hub.Find<PowerButton>(QStringLiteral("vrbShow") + side + Letter(channel) + QStringLiteral("Gain"))) {
        toggle->setVisible(visible);
        if (!visible) {
            toggle->SetActive(false);
            (input ? m_hub.FOverviewMaskIn : m_hub.FOverviewMaskOut) &= ~bit;
            // The overview is redrawn only when a curve was actually removed.
            if (curve::Plot* plot = m_hub.PlotOf(overview); plot != nullptr && plot->RemoveCurve(channel))
                RedrawPlot(m_hub, overview);
        }
    }
    // A channel's compare copy sits in slot 18 + its index among its kind.
    const int first = input ? 0 : 26;
    const int count = input ? 16 : 8;
    // Example: output 28 is index 2 among outputs, so its compare copy sits in FirstCompare + 2.
    const int compareSlot = curve::slot::FirstCompare + (channel - first);
    for (int page = first; page < first + count; ++page) {
        if (page == channel)
            continue;
        // Example: input 2's toggle on page 5 is named "vrbShowCInF"; the loop stops at the first
        // missing toggle.
        auto* toggle = m_hub.Find<PowerButton>(QStringLiteral("vrbShow") + Letter(channel) + side + Letter(page));
        if (toggle == nullptr)
            break;
        toggle->setVisible(visible);
        if (visible)
            continue;
        toggle->SetActive(false);
        // Each page keeps its own compare mask, so the channel's bit is cleared only on that page.
        m_hub.FCompareMask[std::size_t(page)] &= ~bit;
        // The toggle's curve is on its own panel's plot.
        curve::Plot* plot = m_hub.PlotOf(page);
        if (plot != nullptr && plot->RemoveCurve(compareSlot))
            RedrawPlot(m_hub, page);
    }
}

// Example: input master 0 with member 2 gives "3=1", and master 27 as its own member gives "Out2";
// an output master paired with an input member is ignored.
void LinkGroups::SetMenuCaption(int master, int member)
{
    if (master < 16) {
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbMenuIn") + Letter(member)))
            button->SetCaption(master == member ? QStringLiteral("In%1").arg(master + 1)
                                                : QStringLiteral("%1=%2").arg(member + 1).arg(master + 1));
        return;
    }
    if (member < 26)
        return;
    if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbMenuOut") + Letter(member)))
        button->SetCaption(master == member ? QStringLiteral("Out%1").arg(master - 25)
                                            : QStringLiteral("%1=%2").arg(member - 25).arg(master - 25));
}

void LinkGroups::ApplyChannelName(int channel, const QByteArray& name8)
{
    QString label;
    // Channels 24 and 25 have single labels; any channel outside 0-41 gets no label name and
    // returns below.
    if (channel == 24)
        label = QStringLiteral("lbMatrixChNameAux");
    else if (channel == 25)
        label = QStringLiteral("lbMatrixChNameEff");
    else if (channel >= 26 && channel < 42)
        label = QStringLiteral("lbMatrixChNameOut") + Letter(channel);
    else if (channel >= 0 && channel < 24)
        label = QStringLiteral("lbMatrixChNameIn") + Letter(channel);
    auto* caption = label.isEmpty() ? nullptr : m_hub.Find<Label>(label);
    if (caption == nullptr)
        return;
    // The record holds 8 bytes: the label shows what is stored, up to the first NUL.
    QByteArray stored = name8.left(8);
    if (const auto nul = stored.indexOf('\0'); nul >= 0)
        stored.truncate(nul);
    // The label and the model both receive the same trimmed bytes; for example, "Vox" followed by
    // NULs becomes "Vox", and anything past 8 bytes is dropped.
    caption->SetCaption(AnsiToWide(stored));
    m_hub.UnitControl().SetChannelName(channel, std::string_view(stored.constData(), std::size_t(stored.size())));
}

void LinkGroups::CopyChannelSettings(int source, int destination, bool refresh)
{
    m_hub.Transfer().CopyChannelSettings(source, destination, refresh);
}

void LinkGroups::ReloadAfterLinkChange()
{
    m_hub.Transfer().ReloadAfterLinkChange();
    // Once the reload is done and the link is up, focus goes to the link page button.
    if (m_hub.IsLinkUp())
        if (auto* button = m_hub.Find<BmpButton>(QStringLiteral("rzbMenuLink")))
            button->setFocus();
}

void LinkGroups::lbMatrixChNameInAMouseMove(QObject* sender)
{
    // A sender that is not a Label is ignored.
    if (auto* label = dynamic_cast<Label*>(sender))
        label->setCursor(Qt::PointingHandCursor);
}

void LinkGroups::lbMatrixChNameInAMouseLeave(QObject* sender)
{
    if (auto* label = dynamic_cast<Label*>(sender))
        label->setCursor(Qt::ArrowCursor);
}

// Output, Dante and other letters are formed as 'A' + n directly; Dante 16-23 gives letters Q-X.
// The full list has 282 names: 3×24 + 4×16 + 8 + 8×16 + 10.
std::vector<QString> LinkGroups::ClickableLabelNames()
{
    std::vector<QString> names;
    auto rows = [&](const char* base, int first, int last) {
        for (int n = first; n <= last; ++n)
            names.push_back(QLatin1String(base) + QChar(char16_t(u'A' + n)));
    };
    for (const char* base : {"lbMatrixChNameIn", "lbMatrixGainIn", "lbMatrixPhaseIn"})
        rows(base, 0, 23);
    for (const char* base : {"lbMatrixGateIn", "lbMatrixHpLpIn", "lbMatrixPeqIn", "lbMatrixDelayIn"})
        rows(base, 0, 15);
    rows("lbMatrixDanteIn", 16, 23);
    for (const char* base : {"lbMatrixChNameOut", "lbMatrixXoverOut", "lbMatrixPeqOut", "lbMatrixGainOut",
                             "lbMatrixCompOut", "lbMatrixPhaseOut", "lbMatrixDelayOut", "lbMatrixMuteOut"})
        rows(base, 0, 15);
    for (const char* name : {"lbMatrixChNameAux", "lbMatrixGainAux", "lbMatrixPeqAux", "lbMatrixAutoMixAux",
                             "lbMatrixCameraAux", "lbMatrixCompAux", "lbMatrixChNameEff", "lbMatrixGainEff",
                             "lbMatrixPeqEff", "lbMatrixEfxEff"})
        names.push_back(QLatin1String(name));
    return names;
}

void LinkGroups::Connect()
{
    for (const QString& name : ClickableLabelNames()) {
        auto* label = m_hub.Find<Label>(name);
        // Labels missing from the window are skipped, so the list may name more labels than exist.
        if (label == nullptr)
            continue;
        // The pointer coordinates and shift state are ignored; each handler runs inside Guarded.
        label->OnMouseMove = [this](QObject* s, TShiftState, int, int) { Guarded([&] { lbMatrixChNameInAMouseMove(s); }); };
        label->OnMouseLeave = [this](QObject* s) { Guarded([&] { lbMatrixChNameInAMouseLeave(s); }); };
    }
}
