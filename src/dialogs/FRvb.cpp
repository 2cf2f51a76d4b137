/*
 * Builds the effect dialog from static column tables: four echo faders and four reverb faders
 * share one group box, and an effect-volume fader sits on the form itself. A fader's Tag (0-3)
 * picks both its read-out box and the field of the held LEchoBlock or LReverbBlock it changes. A
 * change first formats the read-out. Then, unless FUpdatingControls is set, it writes that field,
 * stores both packed words through the host and sends an echo or reverb command. ShowFaders pushes
 * the held blocks into the faders; the constructor does this with default blocks while the flag is
 * set.
 */
#include "dialogs/FRvb.h"

#include "dialogs/FaderColumn.h"
#include "dialogs/UnitDialogHosts.h"
#include "model/McsCommands.h"
#include "platform/SlotGuard.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace {

// One fader column: the FaderSpec handed to MakeFaderColumn, the language key FormShow puts on its
// caption label, and its x position in its parent.
struct Column
{
    FaderSpec spec;
    const char* key;
    int x;
};

// Tags 0-3: gain, repeat or reflect, delay or time, pre-delay.
const Column kEcho[] = {
    {{"rzgEchoGain", "lbEchoGain", "EchoGain", 0, 100, 5, 0}, "SID_ECHO", 8},
    {{"rzgEchoRepeat", "lbEchoRepeat", "EchoRepeat", 0, 100, 5, 1}, "SID_ECHO_REPEAT", 78},
    {{"rzgEchoDelay", "lbEchoDelay", "EchoDelay", 0, 400, 20, 2}, "SID_ECHO_DELAY", 148},
    {{"rzgEchoPreDelay", "lbEchoPreDelay", "EchoPreDelay", 0, 250, 20, 3}, "SID_ECHO_PREDLY", 218},
};
// The x positions continue the echo row in the same group box, still 70 apart.
const Column kReverb[] = {
    {{"rzgRvbGain", "lbRvbGain", "RvbGain", 0, 100, 5, 0}, "SID_RVB", 296},
    {{"rzgRvbReflect", "lbRvbReflect", "RvbReflect", 0, 100, 7, 1}, "SID_RVB_REFLECT", 366},
    {{"rzgRvbTime", "lbRvbTime", "RvbTime", 0, 199, 10, 2}, "SID_RVB_TIME", 436},
    {{"rzgRvbPreDelay", "lbRvbPreDelay", "RvbPreDelay", 0, 250, 24, 3}, "SID_RVB_PREDLY", 506},
};
// Placed on the form rather than the group box, which ends at x 586; its handler ignores the Tag.
const Column kVolume = {{"rzgEffectVol", "lbEffectVol", "EffectVol", 0, 100, 20, 3}, "SID_EFF_VOL", 594};

// Indexed by fader Tag, so the order must match the Tags in kEcho and kReverb.
const char* const kEchoBoxes[] = {"cvdEchoGain", "cvdEchoRepeat", "cvdEchoDelay", "cvdEchoPreDelay"};
const char* const kReverbBoxes[] = {"cvdRvbGain", "cvdRvbReflect", "cvdRvbTime", "cvdRvbPreDelay"};

// Columns sit 70 apart, so a width of 66 leaves a 4-pixel gap between them.
constexpr int kColumnWidth = 66, kColumnHeight = 260;

// Tag 0 is padded to 3 characters and tag 1 to 4; tags 2, 3 and any other value are shown in
// milliseconds, e.g. tag 2 at 60 gives "  60ms".
QString EchoText(int tag, int p)
{
    switch (tag) {
    case 0: return QString::asprintf("%3d", p);
    case 1: return QString::asprintf("%4d", p);
    default: return QString::asprintf("%4dms", p);
    }
}

// Gain and reflect are bare numbers, and tag 2 is an index into the squared time scale, e.g. 139
// gives "1960ms".
QString ReverbText(int tag, int p)
{
    switch (tag) {
    case 0:
    case 1: return QString::asprintf("%2d", p);
    case 2: return TfmRvb::ReverbTimeText(p);
    default: return QString::asprintf("%4dms", p);
    }
}

// The field a fader's Tag names in its block.
std::uint16_t& EchoField(LEchoBlock& b, int tag)
{
    // The default arm also catches tags above 3; the change handlers reject such tags before
    // calling this.
    switch (tag) {
    case 0: return b.gain;
    case 1: return b.repeat;
    case 2: return b.delay;
    default: return b.preDelay;
    }
}

std::uint16_t& ReverbField(LReverbBlock& b, int tag)
{
    switch (tag) {
    case 0: return b.gain;
    case 1: return b.reflect;
    case 2: return b.time;
    default: return b.preDelay;
    }
}
} // namespace

TfmRvb::TfmRvb(EffectDialogHost& host, QWidget* parent)
    : TForm(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("fmRvb"));
    setFixedSize(676, 296);
    rzgRvbEcho = new QGroupBox(this);
    rzgRvbEcho->setObjectName(QStringLiteral("rzgRvbEcho"));
    rzgRvbEcho->setGeometry(6, 6, 580, kColumnHeight + 24);
    FControls.Add(rzgRvbEcho);
    // Returns only the fader so its handler can be attached; the column's other widgets are
    // registered in FControls by MakeFaderColumn.
    auto make = [this](const Column& c, QWidget* parent, int y) {
        FaderColumn f = MakeFaderColumn(parent, FControls, c.spec, {c.x, y, kColumnWidth, kColumnHeight});
        return f.bar;
    };
    // All four echo faders share one handler, which tells them apart by Tag.
    for (const Column& c : kEcho)
        make(c, rzgRvbEcho, 16)->OnChange = [this](QObject* s) { isEchoGainChange(s); };
    for (const Column& c : kReverb)
        make(c, rzgRvbEcho, 16)->OnChange = [this](QObject* s) { isRvbGainChange(s); };
    make(kVolume, this, 22)->OnChange = [this](QObject* s) { isEffectVolChange(s); };

    // The read-outs start from the default image's values, each in its own
    // format, so no read-out shows a text its fader never wrote.
    const LEchoBlock echo{10, 200, 60, 70};
    const LReverbBlock reverb{50, 32, 139, 15};
    // Going through the packed words gives the same unpacking that values from the image get.
    SetEchoParams(echo.Word0(), echo.Word1());
    SetReverbParams(reverb.Word0(), reverb.Word1());
    // With the flag set, the change handlers only update read-outs and nothing is stored or sent.
    SetUpdatingControls(true);
    ShowFaders(55);
    SetUpdatingControls(false);
    // However it closes, the Effect page shows what the faders stored.
    connect(this, &QDialog::finished, this, GuardedSlot([this] { m_host.EffectDialogClosed(); }));
}

// n is the squared index + 1 and t is n tenths of a millisecond. Index 0 gives n 1 and "0.1ms";
// index 2 gives "0.9ms"; index 3 gives t 1.6, cut to "1ms"; index 99 gives t 1000 and "1.00s";
// index 199 gives "4.00s".
QString TfmRvb::ReverbTimeText(int index)
{
    const int n = (index + 1) * (index + 1);
    const float t = float(n) * 0.1f;
    // t below 1 means n is at most 9, so one digit after "0." is the exact value.
    if (t < 1.0f)
        return QString::asprintf("0.%dms", n);
    if (t < 1000.0f)
        return QString::asprintf("%dms", int(t));
    return QString::asprintf("%1.2fs", double(t * 0.001f));
}

void TfmRvb::SetBar(const char* name, int position)
{
    // A name with no registered fader is skipped without error.
    if (auto* bar = Find<TrackBar>(QLatin1String(name)))
        bar->SetPosition(position);
}

void TfmRvb::ShowFaders(int effectVolume)
{
    // Copies: a fader's change handler must not see the held words move under it.
    const LEchoBlock echo = FEchoParams;
    const LReverbBlock reverb = FReverbParams;
    SetBar("isEchoGain", echo.gain);
    SetBar("isEchoRepeat", echo.repeat);
    SetBar("isEchoDelay", echo.delay);
    SetBar("isEchoPreDelay", echo.preDelay);
    SetBar("isRvbGain", reverb.gain);
    SetBar("isRvbReflect", reverb.reflect);
    SetBar("isRvbTime", reverb.time);
    SetBar("isRvbPreDelay", reverb.preDelay);
    SetBar("isEffectVol", effectVolume);
}

void TfmRvb::FormShow()
{
    setWindowTitle(m_host.GetLanguageText(QStringLiteral("SID_EFFECT_TITLE")));
    // Both tables have four columns, hence the fixed count.
    for (const Column* columns : {kEcho, kReverb})
        for (int i = 0; i < 4; ++i)
            if (auto* label = Find<QLabel>(QLatin1String(columns[i].spec.label)))
                label->setText(m_host.GetLanguageText(QLatin1String(columns[i].key)));
    if (auto* label = Find<QLabel>(QLatin1String(kVolume.spec.label)))
        label->setText(m_host.GetLanguageText(QLatin1String(kVolume.key)));
}

void TfmRvb::isEchoGainChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    // The range check guards the kEchoBoxes index below.
    if (bar == nullptr || bar->Tag < 0 || bar->Tag > 3)
        return;
    auto* box = Find<ValueBox>(QLatin1String(kEchoBoxes[bar->Tag]));
    // A missing read-out also stops the store and send.
    if (box == nullptr)
        return;
    const int p = bar->Position();
    box->SetText(EchoText(bar->Tag, p));
    // While filling, the held word keeps the image's value: a value the
    // fader had to clamp goes out only once the user moves that fader.
    if (FUpdatingControls != 0)
        return;
    // Only one field changes, but the whole block, both words, is stored and sent each time.
    EchoField(FEchoParams, bar->Tag) = std::uint16_t(p);
    m_host.StoreEchoBlock(FEchoParams.Word0(), FEchoParams.Word1());
    m_host.SendCmd(CM_MCS_ECHO(m_host.GetUnitId(), FEchoParams.Word0(), FEchoParams.Word1()), false);
}

void TfmRvb::isRvbGainChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    // The range check guards the kReverbBlocks read-out index below.
    if (bar == nullptr || bar->Tag < 0 || bar->Tag > 3)
        return;
    auto* box = Find<ValueBox>(QLatin1String(kReverbBoxes[bar->Tag]));
    if (box == nullptr)
        return;
    const int p = bar->Position();
    box->SetText(ReverbText(bar->Tag, p));
    if (FUpdatingControls != 0)
        return;
    // As for echo, the full reverb block goes out after one field changes.
    ReverbField(FReverbParams, bar->Tag) = std::uint16_t(p);
    m_host.StoreReverbBlock(FReverbParams.Word0(), FReverbParams.Word1());
    m_host.SendCmd(CM_MCS_RVB(m_host.GetUnitId(), FReverbParams.Word0(), FReverbParams.Word1()), false);
}

void TfmRvb::isEffectVolChange(QObject* sender)
{
    auto* bar = dynamic_cast<TrackBar*>(sender);
    auto* box = Find<ValueBox>(QStringLiteral("cvdEffectVol"));
    if (bar == nullptr || box == nullptr)
        return;
    // The volume read-out is a plain number, and the host sets the volume itself rather than a
    // command being sent here.
    box->SetText(QString::number(bar->Position()));
    if (FUpdatingControls == 0)
        m_host.SetEffectVolume(bar->Position());
}
