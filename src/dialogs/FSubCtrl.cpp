/*
 * Builds two like panels, side 0 ("In") and side 1 ("Out"). Each has a volume fader, a read-out, a
 * mute toggle and 16 or 8 channel toggles, and each control's Tag holds its side. Controls are
 * found by names built from prefix, side and suffix, so BuildSide, FormShow and the handlers must
 * build the same strings. The records live in FInSubCtrl and FOutSubCtrl: SetSubCtrlRecord unpacks
 * a word into them, and FormShow pushes them into the controls with FUpdatingControls set. Each
 * handler changes one field and passes the whole record to the host's ChangeSubCtrl.
 */
#include "dialogs/FSubCtrl.h"

#include "dialogs/AuxDialogHosts.h"
#include "dialogs/DialogControls.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QFrame>
#include <QLabel>

namespace {
constexpr int kPanelW = 236, kPanelH = 250;

QString Side(int side)
{
    return side == 0 ? QStringLiteral("In") : QStringLiteral("Out");
}

// Sixteen channel toggles on the input side, eight on the output side.
int SelectCount(int side)
{
    return side == 0 ? 16 : 8;
}

// Toggle index 2 of side 1 is named "OutSubCtrlSelC".
QString SelectName(int side, int index)
{
    return Side(side) + QStringLiteral("SubCtrlSel") + QChar(char16_t(u'A' + index));
}

// 75 gives "  75%": a leading blank, the number padded to three, then the sign.
QString VolumeText(int volume)
{
    return QString::asprintf(" %3d%%", volume);
}
} // namespace

TfmSubCtrl::TfmSubCtrl(GroupCtrlHost& host, QWidget* parent)
    : TForm(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmSubCtrl"));
    dialogcontrols::UseConsoleFace(this);
    BuildSide(0, {10, 10, kPanelW, kPanelH});
    // The second panel starts at 18 + 236 = 254, leaving 8 pixels between panels; the form width
    // of 500 leaves 10 on each edge.
    BuildSide(1, {18 + kPanelW, 10, kPanelW, kPanelH});
    setFixedSize(28 + 2 * kPanelW, 20 + kPanelH);
    // Runs after both sides exist, so every control made above can be found by name.
    dialogcontrols::RegisterAll(m_controls, this);
    // The read-outs start from the faders' position of 100.
    ShowVolumeText(0);
    ShowVolumeText(1);
}

void TfmSubCtrl::BuildSide(int side, const QRect& geometry)
{
    const QString s = Side(side);
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("pl") + s + QStringLiteral("SubCtrl"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(geometry);
    dialogcontrols::Caption(panel, QStringLiteral("lb") + s + QStringLiteral("SubCtrl"), {8, 4, 220, 18});
    dialogcontrols::Caption(panel, QStringLiteral("lb") + s + QStringLiteral("SubCtrlVol"), {4, 24, 64, 16},
                            Qt::AlignCenter);
    auto* volume =
        dialogcontrols::Fader(panel, QStringLiteral("is") + s + QStringLiteral("SubCtrlVol"), {21, 42, 30, 140}, 0, 100, 10);
    volume->Tag = side;
    // 100 matches the records' starting volume.
    volume->SetPosition(100);
    volume->OnChange = [this](QObject* sender) { isInSubCtrlVolChange(sender); };
    dialogcontrols::ReadOut(panel, QStringLiteral("cvd") + s + QStringLiteral("SubCtrlVol"), {6, 186, 60, 20});
    auto* mute = dialogcontrols::Toggle(panel, QStringLiteral("rzb") + s + QStringLiteral("SubCtrlMute"),
                                        {6, 214, 60, 26}, {}, 99);
    mute->Tag = side;
    mute->OnClick = [this](QObject* sender) { rzbInSubCtrlMuteClick(sender); };
    dialogcontrols::Caption(panel, QStringLiteral("lb") + s + QStringLiteral("SubCtrlSel"), {72, 24, 160, 16},
                            Qt::AlignCenter);
    for (int i = 0; i < SelectCount(side); ++i) {
        // Four toggles per row, 40 pixels apart with rows 27 apart; i = 5 lands at x 112, y 71
        // with caption "In6" or "Out6". GroupIndex i + 1 later gives the bit.
        auto* select = dialogcontrols::Toggle(panel, QStringLiteral("rzb") + SelectName(side, i),
                                              {72 + (i % 4) * 40, 44 + (i / 4) * 27, 38, 25},
                                              s + QString::number(i + 1), i + 1);
        select->Tag = side;
        select->OnClick = [this](QObject* sender) { rzbInSubCtrlSelAClick(sender); };
    }
}

void TfmSubCtrl::SetSubCtrlRecord(int side, std::uint32_t record)
{
    if (side != 0 && side != 1)
        return;
    // The low byte is the volume, the next byte the mute, and the high 16 bits the select mask;
    // 0x00030164 gives volume 100, mute 1 and channels 1 and 2.
    Record(side) = {std::uint8_t(record), std::uint8_t(record >> 8), std::uint16_t(record >> 16)};
}

std::uint32_t TfmSubCtrl::SubCtrlRecord(int side) const
{
    // A side other than 0 or 1 reads as 0.
    if (side != 0 && side != 1)
        return 0;
    const LSubCtrlRecord& r = side == 0 ? FInSubCtrl : FOutSubCtrl;
    return r.volume | std::uint32_t(r.mute) << 8 | std::uint32_t(r.select) << 16;
}

void TfmSubCtrl::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_SUB_CTRL_TITLE")));
    // Set so that the volume and mute handlers do not write back while the controls are filled.
    FUpdatingControls = 1;
    for (int side = 0; side < 2; ++side) {
        const QString s = Side(side);
        const LSubCtrlRecord& record = Record(side);
        if (auto* label = Find<QLabel>(QStringLiteral("lb") + s + QStringLiteral("SubCtrl")))
            label->setText(m_host.GetLanguageText(side == 0 ? QStringLiteral("SID_IN") : QStringLiteral("SID_OUT")));
        if (auto* label = Find<QLabel>(QStringLiteral("lb") + s + QStringLiteral("SubCtrlVol")))
            label->setText(m_host.GetLanguageText(QStringLiteral("SID_GAIN")));
        if (auto* label = Find<QLabel>(QStringLiteral("lb") + s + QStringLiteral("SubCtrlSel")))
            label->setText(m_host.GetLanguageText(QStringLiteral("SID_CH_SELECT")));
        if (auto* mute = Find<BmpButton>(QStringLiteral("rzb") + s + QStringLiteral("SubCtrlMute"))) {
            mute->SetCaption(m_host.GetLanguageText(QStringLiteral("SID_MUTE")));
            mute->SetDown(record.mute != 0);
        }
        if (auto* bar = Find<TrackBar>(QStringLiteral("is") + s + QStringLiteral("SubCtrlVol")))
            bar->SetPosition(record.volume);
        ShowVolumeText(side);
        for (int i = 0; i < SelectCount(side); ++i)
            if (auto* select = Find<BmpButton>(QStringLiteral("rzb") + SelectName(side, i)))
                select->SetDown((record.select >> i & 1u) != 0);
    }
    FUpdatingControls = 0;
}

void TfmSubCtrl::ShowVolumeText(int side)
{
    auto* bar = Find<TrackBar>(QStringLiteral("is") + Side(side) + QStringLiteral("SubCtrlVol"));
    auto* box = Find<ValueBox>(QStringLiteral("cvd") + Side(side) + QStringLiteral("SubCtrlVol"));
    if (bar != nullptr && box != nullptr)
        box->SetText(VolumeText(bar->Position()));
}

void TfmSubCtrl::isInSubCtrlVolChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    if (bar == nullptr || (bar->Tag != 0 && bar->Tag != 1))
        return;
    auto* box = Find<ValueBox>(QStringLiteral("cvd") + Side(bar->Tag) + QStringLiteral("SubCtrlVol"));
    if (box == nullptr)
        return;
    // The read-out follows even while the controls are filled.
    box->SetText(VolumeText(bar->Position()));
    if (FUpdatingControls != 0)
        return;
    // Truncated to a byte; the fader's range of 0-100 fits.
    Record(bar->Tag).volume = std::uint8_t(bar->Position());
    m_host.ChangeSubCtrl(bar->Tag, Record(bar->Tag));
}

void TfmSubCtrl::rzbInSubCtrlMuteClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr || (button->Tag != 0 && button->Tag != 1) || FUpdatingControls != 0)
        return;
    Record(button->Tag).mute = button->Down() ? 1 : 0;
    m_host.ChangeSubCtrl(button->Tag, Record(button->Tag));
}

void TfmSubCtrl::rzbInSubCtrlSelAClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr || (button->Tag != 0 && button->Tag != 1))
        return;
    // GroupIndex is channel number i + 1, so the toggle "Out3" sets bit 2.
    const int bit = button->GroupIndex() - 1;
    // On the output side only bits 0-7 are accepted.
    if (bit < 0 || bit >= SelectCount(button->Tag))
        return;
    LSubCtrlRecord& record = Record(button->Tag);
    record.select = button->Down() ? std::uint16_t(record.select | 1u << bit) : std::uint16_t(record.select & ~(1u << bit));
    m_host.ChangeSubCtrl(button->Tag, record);
}
