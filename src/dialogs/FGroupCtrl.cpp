/*
 * A dialog for eight control groups, 0-3 on inputs and 4-7 on outputs, each with a volume fader, a
 * mute toggle and one button per member channel. FGroupRecords keeps each group's volume, mute and
 * member masks. SetGroupRecord fills it from the host's packed words, GroupRecord packs it back,
 * and FormShow copies it onto the controls with FUpdatingControls set. The handlers change one
 * field and send the whole record to the host's ChangeGroupCtrl. Controls are found by name, so
 * names built from GroupSuffix must match between BuildGroup and the lookups.
 */
#include "dialogs/FGroupCtrl.h"

#include "dialogs/AuxDialogHosts.h"
#include "dialogs/DialogControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QFrame>
#include <QLabel>

namespace {
constexpr int kPanelW = 236, kPanelH = 250, kPitch = 244;

// Groups 0-3 are input groups; every other number counts as an output group.
bool IsInputGroup(int group)
{
    return group < 4;
}

// Member buttons: 16 inputs and 8 Dante inputs, or 8 outputs and 8 Dante outputs.
int MemberCount(int group)
{
    return IsInputGroup(group) ? 24 : 16;
}

int AnalogueCount(int group)
{
    return IsInputGroup(group) ? 16 : 8;
}

QString VolumeText(int volume)
{
    // The volume is right-aligned in three places: 5 shows as "   5%" and 100 as " 100%".
    return QString::asprintf(" %3d%%", volume);
}

QString MemberName(int group, int number)
{
    // Example: group 2, member 5 gives "rzbGroupCtrlSel05InC".
    return QStringLiteral("rzbGroupCtrlSel%1").arg(number, 2, 10, QLatin1Char('0')) + TfmGroupCtrl::GroupSuffix(group);
}
} // namespace

QString TfmGroupCtrl::GroupSuffix(int group)
{
    // Group 0 gives "InA" and 3 gives "InD"; group 4 gives "Out1" and 7 gives "Out4".
    return IsInputGroup(group) ? QStringLiteral("In") + QChar(char16_t(u'A' + group))
                               : QStringLiteral("Out") + QString::number(group - 3);
}

TfmGroupCtrl::TfmGroupCtrl(GroupCtrlHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmGroupCtrl"));
    dialogcontrols::UseConsoleFace(this);
    // Records start at volume 100 to match the faders' starting position.
    for (LGroupCtrlRecord& record : FGroupRecords)
        record.volume = 100;
    dialogcontrols::Caption(this, QStringLiteral("lbGroupCtrlIn"), {12, 4, 300, 20});
    dialogcontrols::Caption(this, QStringLiteral("lbGroupCtrlOut"), {12, 30 + kPanelH, 300, 20});
    for (int g = 0; g < 8; ++g)
        BuildGroup(g, {10 + (g % 4) * kPitch, g < 4 ? 26 : 52 + kPanelH, kPanelW, kPanelH});
    setFixedSize(10 + 4 * kPitch, 62 + 2 * kPanelH);
    // Registration must come after every group is built, since Find and ShowVolumeText look only
    // in m_controls.
    dialogcontrols::RegisterAll(m_controls, this);
    for (int g = 0; g < 8; ++g)
        ShowVolumeText(g);
}

void TfmGroupCtrl::BuildGroup(int g, const QRect& geometry)
{
    const QString suffix = GroupSuffix(g);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("plGroupCtrl") + suffix);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(geometry);
    dialogcontrols::Caption(panel, QStringLiteral("lbGroupCtrl") + suffix, {8, 4, 220, 18});
    dialogcontrols::Caption(panel, QStringLiteral("lbGroupCtrlVol") + suffix, {4, 24, 64, 16}, Qt::AlignCenter);
    auto* volume = dialogcontrols::Fader(panel, QStringLiteral("isGroupCtrlVol") + suffix, {21, 42, 30, 140}, 0, 100, 10);
    // The Tag carries the group number, which the shared handlers use to pick the record and the
    // read-out.
    volume->Tag = g;
    volume->SetPosition(100);
    volume->OnChange = [this](QObject* sender) { isGroupCtrlVolInAChange(sender); };
    dialogcontrols::ReadOut(panel, QStringLiteral("cvdGroupCtrlVol") + suffix, {6, 186, 60, 20});
    auto* mute = dialogcontrols::Toggle(panel, QStringLiteral("rzbGroupCtrlMute") + suffix, {6, 214, 60, 26}, {}, 99);
    mute->Tag = g;
    mute->OnClick = [this](QObject* sender) { rzbGroupCtrlMuteInAClick(sender); };
    dialogcontrols::Caption(panel, QStringLiteral("lbGroupCtrlSel") + suffix, {72, 24, 160, 16}, Qt::AlignCenter);
    const QString word = IsInputGroup(g) ? QStringLiteral("In") : QStringLiteral("Out");
    for (int h = 0; h < MemberCount(g); ++h) {
        auto* member = new PowerButton(panel);
        member->setObjectName(MemberName(g, h + 1));
        const bool dante = h >= AnalogueCount(g);
        // Dante members start on a row of their own.
        const int slot = dante ? ((AnalogueCount(g) + 3) / 4) * 4 + (h - AnalogueCount(g)) : h;
        member->setGeometry(72 + (slot % 4) * 40, 44 + (slot / 4) * 25, 38, 23);
        member->SetCaption(dante ? QStringLiteral("Dan%1").arg(h - AnalogueCount(g) + 1) : word + QString::number(h + 1));
        member->Tag = g;
        // HelpContext carries the 0-based member index that the click handler reads back.
        member->HelpContext = h;
        member->OnClick = [this](QObject* sender) { rzbGroupCtrlSel01InAClick(sender); };
    }
}

void TfmGroupCtrl::SetGroupRecord(int group, std::uint32_t head, std::uint16_t danteMembers)
{
    if (group < 0 || group >= int(FGroupRecords.size()))
        return;
    LGroupCtrlRecord& record = FGroupRecords[std::size_t(group)];
    // The head word packs volume in bits 0-7, mute in bits 8-15 and the analogue member mask in
    // bits 16-31. For example, 80 | 1 << 8 | 3 << 16 means volume 80, muted, with the first two
    // analogue members.
    record.volume = std::uint8_t(head);
    record.mute = std::uint8_t(head >> 8);
    record.members = std::uint16_t(head >> 16);
    record.danteMembers = danteMembers;
}

std::pair<std::uint32_t, std::uint16_t> TfmGroupCtrl::GroupRecord(int group) const
{
    if (group < 0 || group >= int(FGroupRecords.size()))
        return {};
    const LGroupCtrlRecord& r = FGroupRecords[std::size_t(group)];
    return {r.volume | std::uint32_t(r.mute) << 8 | std::uint32_t(r.members) << 16, r.danteMembers};
}

void TfmGroupCtrl::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_GROUP_CTRL_TITLE")));
    const QString select = m_host.GetLanguageText(QStringLiteral("SID_CH_SELECT"));
    const QString gain = m_host.GetLanguageText(QStringLiteral("SID_GAIN"));
    const QString mute = m_host.GetLanguageText(QStringLiteral("SID_MUTE"));
    const QString group = m_host.GetLanguageText(QStringLiteral("SID_GROUP"));
    if (auto* label = Find<QLabel>(QStringLiteral("lbGroupCtrlIn")))
        label->setText(m_host.GetLanguageText(QStringLiteral("SID_IN")));
    if (auto* label = Find<QLabel>(QStringLiteral("lbGroupCtrlOut")))
        label->setText(m_host.GetLanguageText(QStringLiteral("SID_OUT")));
    // While this is set, the volume and mute handlers leave the records and the host alone, so
    // loading the controls does not echo back.
    FUpdatingControls = 1;
    for (int g = 0; g < 8; ++g) {
        const QString suffix = GroupSuffix(g);
        const LGroupCtrlRecord& record = FGroupRecords[std::size_t(g)];
        if (auto* label = Find<QLabel>(QStringLiteral("lbGroupCtrl") + suffix))
            label->setText(group + QString::number(g % 4 + 1));
        if (auto* label = Find<QLabel>(QStringLiteral("lbGroupCtrlVol") + suffix))
            label->setText(gain);
        if (auto* label = Find<QLabel>(QStringLiteral("lbGroupCtrlSel") + suffix))
            label->setText(select);
        if (auto* button = Find<BmpButton>(QStringLiteral("rzbGroupCtrlMute") + suffix)) {
            button->SetCaption(mute);
            button->SetDown(record.mute != 0);
        }
        if (auto* bar = Find<TrackBar>(QStringLiteral("isGroupCtrlVol") + suffix))
            bar->SetPosition(record.volume);
        ShowVolumeText(g);
        for (int h = 0; h < MemberCount(g); ++h) {
            const int analogue = AnalogueCount(g);
            // Analogue members read bits of members, and Dante members read bits of danteMembers
            // counted from 0. In an input group, index 18 (Dan3) is danteMembers bit 2.
            const bool on = h < analogue ? (record.members >> h & 1u) != 0 : (record.danteMembers >> (h - analogue) & 1u) != 0;
            if (auto* member = Find<PowerButton>(MemberName(g, h + 1)))
                member->SetActive(on);
        }
    }
    FUpdatingControls = 0;
}

void TfmGroupCtrl::ShowVolumeText(int group)
{
    const QString suffix = GroupSuffix(group);
    auto* bar = Find<TrackBar>(QStringLiteral("isGroupCtrlVol") + suffix);
    auto* box = Find<ValueBox>(QStringLiteral("cvdGroupCtrlVol") + suffix);
    if (bar != nullptr && box != nullptr)
        box->SetText(VolumeText(bar->Position()));
}

void TfmGroupCtrl::isGroupCtrlVolInAChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    if (bar == nullptr || bar->Tag < 0 || bar->Tag >= 8)
        return;
    auto* box = Find<ValueBox>(QStringLiteral("cvdGroupCtrlVol") + GroupSuffix(bar->Tag));
    if (box == nullptr)
        return;
    // The read-out follows the fader even while the form is loading.
    box->SetText(VolumeText(bar->Position()));
    if (FUpdatingControls != 0)
        return;
    LGroupCtrlRecord& record = FGroupRecords[std::size_t(bar->Tag)];
    // One handler serves all eight faders, picking the record by Tag.
    record.volume = std::uint8_t(bar->Position());
    m_host.ChangeGroupCtrl(bar->Tag, record);
}

void TfmGroupCtrl::rzbGroupCtrlMuteInAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr || button->Tag < 0 || button->Tag >= 8 || FUpdatingControls != 0)
        return;
    LGroupCtrlRecord& record = FGroupRecords[std::size_t(button->Tag)];
    // Mute is stored as 1 or 0 from the toggle's down state.
    record.mute = button->Down() ? 1 : 0;
    m_host.ChangeGroupCtrl(button->Tag, record);
}

void TfmGroupCtrl::rzbGroupCtrlSel01InAClick(QObject* sender)
{
    auto* member = dynamic_cast<PowerButton*>(sender);
    if (member == nullptr || member->Tag < 0 || member->Tag >= 8)
        return;
    const int g = member->Tag;
    const int h = member->HelpContext;
    const int analogue = AnalogueCount(g);
    if (h < 0 || h >= MemberCount(g))
        return;
    LGroupCtrlRecord& record = FGroupRecords[std::size_t(g)];
    // Example: in an output group, index 9 is past the 8 analogue members, so bit 1 of
    // danteMembers changes.
    std::uint16_t& mask = h < analogue ? record.members : record.danteMembers;
    const std::uint16_t bit = std::uint16_t(1u << (h < analogue ? h : h - analogue));
    // The button's new active state sets or clears the bit, and the whole record goes to the host.
    mask = member->Active() ? std::uint16_t(mask | bit) : std::uint16_t(mask & ~bit);
    m_host.ChangeGroupCtrl(g, record);
}
