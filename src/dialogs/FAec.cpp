/*
 * Edits the unit's echo-canceller settings through five noise-suppression level buttons, four gain
 * faders each with a segment meter, and two register test groups. Each fader handler turns the bar
 * position into read-out text. Unless FUpdatingControls is nonzero, it also hands a value to
 * SetAecParam. ShowAecParams maps the unit's bytes back the reverse way, so a value sent and read
 * back lands on the same position. ShowAecLevels and ClearAecBars drive the meters. Handlers reach
 * their controls by object name through Find, so the names built in the constructor and those
 * looked up must match.
 */
#include "dialogs/FAec.h"

#include "controls/LProgressBar.h"
#include "controls/LevelSegments.h"
#include "dialogs/FaderColumn.h"
#include "dialogs/FormParts.h"
#include "dialogs/UnitDialogHosts.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ModalSeam.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// Equals each meter's SetMax, so a segment count maps straight to a bar position.
constexpr int kMeterSegments = 9;
// A caption's index here becomes that level button's Tag, and the value sent as parameter 4.
const char* const kLevelNames[] = {"OFF", "6 dB", "9 dB", "12 dB", "15 dB"};

// One gain column: its fader spec, the name of the meter added beside the bar, the language key of
// its caption, and its left edge.
struct Gain
{
    FaderSpec spec;
    const char* meter;
    const char* key;
    int x;
};

// Tags are the parameter indices: 0 mic input, 2 far-end input, 3 AEC output, 1 speaker.
const Gain kGains[] = {
    {{"rzgAecInput", "lbAecInput", "AecGainInput", -60, 0, 6, 0}, "pbAecLevelInput", "SID_AEC_MIC_IN", 116},
    {{"rzgAecVcsIn", "lbAecVcsIn", "AecGainVcsIn", -2, 7, 6, 2}, "pbAecLevelVcsIn", "SID_AEC_VCS_IN", 242},
    {{"rzgAecVcsOut", "lbAecVcsOut", "AecGainVcsOut", -13, 1, 6, 3}, "pbAecLevelVcsOut", "SID_AEC_VCS_OUT", 368},
    {{"rzgAecOutput", "lbAecOutput", "AecGainOutput", -80, 0, 6, 1}, "pbAecLevelOutput", "SID_AEC_SPK_OUT", 494},
};

// Whole dB with an explicit sign; zero counts as positive. For example, 5 gives "+5.0dB" and -12
// gives "-12.0dB".
QString SignedDb(int value)
{
    return value >= 0 ? QString::asprintf("+%d.0dB", value) : QString::asprintf("-%d.0dB", -value);
}

int Segments(int level)
{
    return LevelToSegments(level, MeterThresholds, kMeterSegments);
}
} // namespace

TfmAec::TfmAec(AecDialogHost& host, QWidget* parent)
    : TForm(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmAec"));
    setFixedSize(495, 272);

    rzgAec = new QGroupBox(this);
    rzgAec->setObjectName(QStringLiteral("rzgAec"));
    rzgAec->setGeometry(8, 6, 100, 260);
    FControls.Add(rzgAec);
    auto* ns = formparts::Label(rzgAec, QStringLiteral("lbAecNs"), {4, 14, 92, 18});
    ns->setAlignment(Qt::AlignCenter);
    FControls.Add(ns);
    // All five share group index 1 and one click handler, which reads the Tag to know which was
    // pressed.
    for (int i = 0; i < 5; ++i) {
        auto* level = new BmpButton(rzgAec);
        level->setObjectName(QStringLiteral("rzbAecLevel%1").arg(i));
        level->setGeometry(10, 40 + 42 * i, 80, 34);
        level->SetGroupIndex(1);
        level->SetCaption(QLatin1String(kLevelNames[i]));
        level->Tag = i;
        level->OnClick = [this](QObject* s) { rzbAecLevel0Click(s); };
        FControls.Add(level);
    }
    Find<BmpButton>(QStringLiteral("rzbAecLevel0"))->SetDown(true);

    for (const Gain& g : kGains) {
        // The later lookups expect the column's group to carry spec's first name, its bar "is"
        // plus the stem, and its read-out "cvd" plus the stem.
        FaderColumn column = MakeFaderColumn(this, FControls, g.spec, {g.x, 6, 120, 260}, 22);
        auto* meter = new LProgressBar(column.group);
        meter->setObjectName(QLatin1String(g.meter));
        // The meter sits at x 70 inside the column and takes the bar's top and height, so it spans
        // the fader's travel.
        meter->setGeometry(70, column.bar->y(), 24, column.bar->height());
        meter->SetMin(0);
        meter->SetMax(kMeterSegments);
        meter->SetFirstNum(1);
        meter->SetSecondNum(2);
        meter->SetThirdNum(6);
        FControls.Add(meter);
    }
    // The speaker-out column, whose left edge of 494 also lies past the 495-wide form, is hidden.
    // Its fader still gets its handler, and its meter still gets positions.
    rzgAecOutput = Find<QGroupBox>(QStringLiteral("rzgAecOutput"));
    rzgAecOutput->setVisible(false);

    // The layout's positions, placed before any handler is attached: every
    // box keeps the layout's text until its bar first moves.
    for (const char* name : {"isAecGainInput", "isAecGainVcsIn", "isAecGainOutput"})
        Find<TrackBar>(QLatin1String(name))->SetPosition(0);
    // -3 is the VcsOut position that reads +0.0 dB, since its handler shows (p + 3) * 2.
    Find<TrackBar>(QStringLiteral("isAecGainVcsOut"))->SetPosition(-3);
    for (const Gain& g : kGains)
        Find<ValueBox>(QStringLiteral("cvd") + QLatin1String(g.spec.stem))->SetText(QStringLiteral("+ 0.0dB"));

    Find<TrackBar>(QStringLiteral("isAecGainInput"))->OnChange = [this](QObject* s) { isAecGainInputChange(s); };
    Find<TrackBar>(QStringLiteral("isAecGainVcsIn"))->OnChange = [this](QObject* s) { isAecGainVcsInChange(s); };
    Find<TrackBar>(QStringLiteral("isAecGainVcsOut"))->OnChange = [this](QObject* s) { isAecGainVcsOutChange(s); };
    Find<TrackBar>(QStringLiteral("isAecGainOutput"))->OnChange = [this](QObject* s) { isAecGainOutputChange(s); };

    // Hidden labels; ShowAecLevels still writes the raw levels into them.
    for (const char* name : {"lbMic0Level", "lbLineInLevel", "lbLineOutLevel", "lbSpkOutLevel"}) {
        auto* label = formparts::Label(this, QLatin1String(name), {0, 0, 60, 16});
        label->setVisible(false);
        FControls.Add(label);
    }

    BuildTestGroups();
}

void TfmAec::BuildTestGroups()
{
    // Laid out beyond the client area's right edge, as the unit's service
    // tool keeps them: built and working, not shown to installers.
    auto edit = [this](QGroupBox* group, const char* name, const char* text, int digits, int y) {
        auto* e = new QLineEdit(QLatin1String(text), group);
        e->setObjectName(QLatin1String(name));
        // The length limit equals the digit count HexBytes later demands: 4 for the DSP fields, 2
        // for the codec fields.
        e->setMaxLength(digits);
        e->setGeometry(90, y, 60, 22);
        FControls.Add(e);
        return e;
    };
    auto label = [this](QGroupBox* group, const char* name, const char* text, int y) {
        auto* l = formparts::Label(group, QLatin1String(name), {8, y + 2, 82, 18});
        l->setText(QLatin1String(text));
        FControls.Add(l);
        return l;
    };
    auto button = [this](QGroupBox* group, const char* name, const char* text, int x, int y) {
        auto* b = formparts::Button(group, QLatin1String(name), {x, y, 70, 26});
        b->setText(QLatin1String(text));
        FControls.Add(b);
        return b;
    };

    gbAecTest = new QGroupBox(QStringLiteral(" AEC Test "), this);
    gbAecTest->setObjectName(QStringLiteral("gbAecTest"));
    gbAecTest->setGeometry(511, 6, 190, 200);
    label(gbAecTest, "lbAddress", "Address : ", 24);
    edAddress = edit(gbAecTest, "edAddress", "2300", 4, 24);
    label(gbAecTest, "lbData", "Data : ", 52);
    edData = edit(gbAecTest, "edData", "0010", 4, 52);
    bnWrite = button(gbAecTest, "bnWrite", "Write", 10, 82);
    bnRead = button(gbAecTest, "bnRead", "Read", 100, 82);
    label(gbAecTest, "lbRead", "Read Data : ", 116);
    lbReadData = label(gbAecTest, "lbReadData", "0010", 116);
    // Moved from the caption column at x 8 to x 96, so the value sits beside "Read Data : ".
    lbReadData->move(96, lbReadData->y());
    auto* process = label(gbAecTest, "lbAecProcess", "Bypass", 156);
    process->resize(70, 18);
    rzbAecBypass = new BmpButton(gbAecTest);
    rzbAecBypass->setObjectName(QStringLiteral("rzbAecBypass"));
    rzbAecBypass->setGeometry(90, 150, 70, 28);
    rzbAecBypass->SetGroupIndex(1);
    rzbAecBypass->SetAllowAllUp(true);
    rzbAecBypass->SetCaption(QStringLiteral("Off"));
    rzbAecBypass->OnClick = [this](QObject* s) { rzbAecBypassClick(s); };
    FControls.Add(rzbAecBypass);

    gbCs4272Test = new QGroupBox(QStringLiteral(" CS4272 Test "), this);
    gbCs4272Test->setObjectName(QStringLiteral("gbCs4272Test"));
    gbCs4272Test->setGeometry(711, 6, 190, 150);
    label(gbCs4272Test, "lbCsAddress", "Address : ", 24);
    edCsAddress = edit(gbCs4272Test, "edCsAddress", "00", 2, 24);
    label(gbCs4272Test, "lbCsData", "Data : ", 52);
    edCsData = edit(gbCs4272Test, "edCsData", "00", 2, 52);
    bnCsWrite = button(gbCs4272Test, "bnCsWrite", "Write", 10, 82);
    bnCsRead = button(gbCs4272Test, "bnCsRead", "Read", 100, 82);
    label(gbCs4272Test, "lbCsRead", "Read Data : ", 116);
    lbCsReadData = label(gbCs4272Test, "lbCsReadData", "32", 116);
    lbCsReadData->move(96, lbCsReadData->y());

    connect(bnWrite, &QPushButton::clicked, this, GuardedSlot(this, &TfmAec::bnWriteClick));
    connect(bnRead, &QPushButton::clicked, this, GuardedSlot(this, &TfmAec::bnReadClick));
    connect(bnCsWrite, &QPushButton::clicked, this, GuardedSlot(this, &TfmAec::bnCsWriteClick));
    connect(bnCsRead, &QPushButton::clicked, this, GuardedSlot(this, &TfmAec::bnCsReadClick));
}

void TfmAec::FormShow()
{
    // Runs on every show, so all texts follow the current language. The bypass caption is rebuilt
    // from FAecBypass, not from the button state.
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_AEC_TITLE")));
    Find<QLabel>(QStringLiteral("lbAecNs"))->setText(m_host.GetLanguageText(QStringLiteral("SID_AEC_NS")));
    Find<QLabel>(QStringLiteral("lbAecProcess"))->setText(m_host.GetLanguageText(QStringLiteral("SID_AEC_BYPASS")));
    for (const Gain& g : kGains)
        Find<QLabel>(QLatin1String(g.spec.label))->setText(m_host.GetLanguageText(QLatin1String(g.key)));
    rzbAecBypass->SetCaption(m_host.GetLanguageText(FAecBypass != 0 ? QStringLiteral("SID_ON") : QStringLiteral("SID_OFF")));
}

// Reverses the fader handlers. Bytes 0 and 1 are negated, byte 2 has 2 subtracted, and byte 3
// becomes 1 - b, so a VcsOut byte of 4 gives position -3. A level byte above 4 leaves the buttons
// as they were. Whether these moves are sent on depends on FUpdatingControls in the change
// handlers.
void TfmAec::ShowAecParams(const std::array<std::uint8_t, 6>& bytes)
{
    Find<TrackBar>(QStringLiteral("isAecGainInput"))->SetPosition(-int(bytes[0]));
    Find<TrackBar>(QStringLiteral("isAecGainOutput"))->SetPosition(-int(bytes[1]));
    Find<TrackBar>(QStringLiteral("isAecGainVcsIn"))->SetPosition(int(bytes[2]) - 2);
    Find<TrackBar>(QStringLiteral("isAecGainVcsOut"))->SetPosition(1 - int(bytes[3]));
    if (bytes[4] <= 4)
        Find<BmpButton>(QStringLiteral("rzbAecLevel%1").arg(bytes[4]))->SetDown(true);
}

void TfmAec::ShowAecLevels(int micIn, int vcsIn, int aecOut, int spkOut)
{
    struct Meter
    {
        const char* label;
        const char* bar;
        int level;
        int offset;
    };
    // Each meter adds its own offset before the segment lookup. For example, a level of -20 is
    // looked up as -26 for the mic, -14 for the AEC output and -20 for the speaker. The labels
    // show the level without the offset.
    const Meter meters[] = {{"lbMic0Level", "pbAecLevelInput", micIn, -6},
                            {"lbLineInLevel", "pbAecLevelVcsIn", vcsIn, -6},
                            {"lbLineOutLevel", "pbAecLevelVcsOut", aecOut, 6},
                            {"lbSpkOutLevel", "pbAecLevelOutput", spkOut, 0}};
    for (const Meter& m : meters) {
        if (auto* label = Find<QLabel>(QLatin1String(m.label)))
            label->setText(QString::asprintf("%4d dB", m.level));
        if (auto* bar = Find<LProgressBar>(QLatin1String(m.bar)))
            bar->SetPosition(Segments(m.level + m.offset));
    }
}

void TfmAec::ClearAecBars()
{
    // All four meters drop to zero, the hidden speaker-out meter included.
    for (const Gain& g : kGains)
        if (auto* bar = Find<LProgressBar>(QLatin1String(g.meter)))
            bar->SetPosition(0);
}

void TfmAec::ShowReadData(std::uint16_t value)
{
    // Four lower-case hex digits with leading zeros, e.g. 16 shows as "0010".
    lbReadData->setText(QString::asprintf("%04x", unsigned(value)));
}

void TfmAec::ShowCodecData(std::uint8_t value)
{
    // Two hex digits, e.g. 50 shows as "32".
    lbCsReadData->setText(QString::asprintf("%02x", unsigned(value)));
}

void TfmAec::rzbAecLevel0Click(QObject* sender)
{
    // The sender's Tag 0-4 is sent as parameter 4 with no FUpdatingControls check.
    if (auto* button = dynamic_cast<BmpButton*>(sender))
        m_host.SetAecParam(4, button->Tag);
}

void TfmAec::isAecGainInputChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdAecGainInput"));
    if (bar == nullptr || box == nullptr)
        return;
    // The read-out shows the position as dB, and the unit gets its negation: position -60 reads
    // "-60.0dB" and sends 60.
    const int p = bar->Position();
    box->SetText(SignedDb(p));
    if (FUpdatingControls == 0)
        m_host.SetAecParam(0, -p);
}

void TfmAec::isAecGainVcsInChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdAecGainVcsIn"));
    if (bar == nullptr || box == nullptr)
        return;
    const int p = bar->Position();
    // The table index is p + 2, clamped to the table's bounds. Position -2 uses entry 0. The
    // read-out shows that entry's dB value, and the unit receives the index.
    const int v = std::clamp(p + 2, 0, int(VcsInGainTable.size()) - 1);
    box->SetText(SignedDb(VcsInGainTable[std::size_t(v)]));
    if (FUpdatingControls == 0)
        m_host.SetAecParam(2, v);
}

void TfmAec::isAecGainVcsOutChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    // Any sender whose Tag is not 3, the VcsOut parameter index, is ignored.
    if (bar == nullptr || bar->Tag != 3)
        return;
    auto* box = Find<ValueBox>(QStringLiteral("cvdAecGainVcsOut"));
    if (box == nullptr)
        return;
    const int p = bar->Position();
    // Each step is 2 dB from the zero point at -3: position 1 reads "+ 8.0dB" and -13 reads
    // "-20.0dB". The unit receives 1 - p, so -3 sends 4.
    const int d = (p + 3) * 2;
    box->SetText(p >= -3 ? QString::asprintf("+%2d.0dB", d) : QString::asprintf("-%2d.0dB", -d));
    if (FUpdatingControls == 0)
        m_host.SetAecParam(3, 1 - p);
}

void TfmAec::isAecGainOutputChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    // Only the speaker-out fader, Tag 1, gets past this check.
    if (bar == nullptr || bar->Tag != 1)
        return;
    auto* box = Find<ValueBox>(QStringLiteral("cvdAecGainOutput"));
    if (box == nullptr)
        return;
    const int p = bar->Position();
    // Each step is half a dB: position -80 reads "-40.0dB" and sends 80.
    box->SetText(p >= 0 ? QString::asprintf("+%4.1fdB", p * 0.5) : QString::asprintf("-%4.1fdB", -p * 0.5));
    // Stored as well as sent, so the image and the unit's files agree.
    if (FUpdatingControls == 0)
        m_host.SetAecParam(1, -p);
}

void TfmAec::rzbAecBypassClick(QObject* sender)
{
    auto* button = dynamic_cast<BmpButton*>(sender);
    if (button == nullptr)
        return;
    // The flag follows the pressed state and sets the caption. It goes out as parameter 6 even
    // while FUpdatingControls is set.
    FAecBypass = button->Down() ? 1 : 0;
    button->SetCaption(m_host.GetLanguageText(FAecBypass != 0 ? QStringLiteral("SID_ON") : QStringLiteral("SID_OFF")));
    m_host.SetAecParam(6, int(FAecBypass));
}

std::optional<QByteArray> TfmAec::HexBytes(const QString& text, int digits)
{
    // The text must be exactly `digits` characters long, `digits` must be even, and every
    // character must be a hex digit. Bytes come out high first, e.g. "2300" gives 0x23 then 0x00.
    if (text.size() != digits || digits % 2 != 0)
        return std::nullopt;
    const QByteArray bytes = QByteArray::fromHex(text.toLatin1());
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return std::nullopt;
    return bytes;
}

void TfmAec::Refuse(const char* whyKey)
{
    // An information box under the dialog's title shows the language text for whyKey; the caller
    // then returns without sending.
    modal::ShowMessage(this, windowTitle(), m_host.GetLanguageText(QLatin1String(whyKey)), modal::MessageKind::Information);
}

// The register commands go out in order: a write and a read never take
// each other's place in the link's queue.
void TfmAec::bnWriteClick()
{
    const auto address = HexBytes(edAddress->text(), 4);
    const auto data = HexBytes(edData->text(), 4);
    if (!address || !data) {
        Refuse("SID_AEC_HEX_ADDRESS_DATA4");
        return;
    }
    // Address and data both go out low byte first: "2300" is sent as 0x00 then 0x23, and "0010" as
    // 0x10 then 0x00.
    m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_DSP_WRITE, std::uint8_t(address->at(1)),
                              std::uint8_t(address->at(0)), std::uint8_t(data->at(1)), std::uint8_t(data->at(0))),
                   true);
}

void TfmAec::bnReadClick()
{
    const auto address = HexBytes(edAddress->text(), 4);
    if (!address) {
        Refuse("SID_AEC_HEX_ADDRESS4");
        return;
    }
    // The same address layout as the write, low byte first, with no data bytes.
    m_host.SendCmd(
        CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_DSP_READ, std::uint8_t(address->at(1)), std::uint8_t(address->at(0))),
        true);
}

void TfmAec::bnCsWriteClick()
{
    const auto reg = HexBytes(edCsAddress->text(), 2);
    const auto value = HexBytes(edCsData->text(), 2);
    if (!reg || !value) {
        Refuse("SID_AEC_HEX_ADDRESS_DATA2");
        return;
    }
    // The byte after MCS_CODEC_REG is 0 for this write. The read sends 1 there and carries no
    // value byte.
    m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_CODEC_REG, 0, std::uint8_t(reg->at(0)),
                              std::uint8_t(value->at(0))),
                   true);
}

void TfmAec::bnCsReadClick()
{
    const auto reg = HexBytes(edCsAddress->text(), 2);
    if (!reg) {
        Refuse("SID_AEC_HEX_ADDRESS2");
        return;
    }
    // A two-digit register number is the only operand; the reply is shown by ShowCodecData.
    m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), mcs::MCS_CODEC_REG, 1, std::uint8_t(reg->at(0))), true);
}
