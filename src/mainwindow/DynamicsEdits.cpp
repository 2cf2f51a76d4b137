/*
 * Edits the input gates (channels 0-15), the output compressors (26-33) and the Dante output
 * compressors (34-41), each with four faders and matching boxes. A fader change writes its box
 * text, redraws the strip's curve, and then does a read-modify-write of the channel's whole gate
 * or compressor record in LUnitControl. Gates and output compressors are then mirrored to linked
 * channels through LinkGroups, which call back into ShowOnMembers to repaint the partners under
 * the fill guard. ConnectControls binds each fader with its kind index captured and records each
 * box, so that the destructor can clear the boxes' handlers.
 */
#include "mainwindow/DynamicsEdits.h"

#include "mainwindow/FMain.h"
#include "mainwindow/LinkGroups.h"
#include "mainwindow/TransferCurves.h"
#include "model/GridConvert.h"
#include "model/Lunitcontrol.h"
#include "model/ValueText.h"
#include "platform/SlotGuard.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/ValueBox.h"

namespace {
QChar Letter(int index)
{
    // Unlike the delay editor, there is no offset here: index 0 is A. Callers subtract 26 for
    // compressors, so channel 26 is A and Dante channel 34 is I.
    return QChar(char16_t(u'A' + index));
}

// Base names of a strip's faders and boxes by kind (threshold, attack,
// release, fourth).
const char* const kGateBases[] = {"GateThresholdIn", "GateAttackIn", "GateReleaseIn", "GateHoldIn"};
// The index order, threshold, attack, release and fourth, is the kind passed to every handler and
// to ChangeCompParam and ChangeGateParam.
const char* const kCompBases[] = {"CompThresholdOut", "CompAttackOut", "CompReleaseOut", "CompRatioOut"};

bool IsInput(int channel)
{
    return channel >= 0 && channel < 16;
}
bool IsOutput(int channel)
{
    return channel >= 26 && channel < 34;
}
bool IsDanteOutput(int channel)
{
    return channel >= 34 && channel < 42;
}

} // namespace

DynamicsEdits::~DynamicsEdits()
{
    // Every box bound in ConnectControls has its handlers cleared here, so none of them can call
    // into this object after it is gone.
    for (const auto& box : m_boxes)
        if (box)
            box->ClearHandlers();
}

QString DynamicsEdits::BoxText(const QString& base, int position, int max)
{
    if (base.contains(QLatin1String("Threshold")))
        return QString::fromStdString(grids::ThresholdText(position));
    if (base.contains(QLatin1String("Ratio"))) {
        // The ratio label index is clamped first. At the fader's maximum the label is shown alone;
        // every other position is shown as "1:" followed by the label.
        const QString label = QString::fromLatin1(grids::CompRatioLabels[std::size_t(grids::ClampRatioIndex(position))]);
        return position == max ? label : QStringLiteral("1:") + label;
    }
    // Attack, release and the gate's hold all use the time text.
    return QString::fromStdString(grids::TimeText(position));
}

void DynamicsEdits::ChangeCompParam(int channel, int kind, int value)
{
    LUnitControl& unit = m_hub.UnitControl();
    // The whole record is read and then written back, so the fields that are not being edited keep
    // their stored values.
    LCompRecord record = unit.GetComp(channel);
    switch (kind) {
    case kThreshold:
        // Channel 24 is not one of this file's strips; its fader is set under the fill guard so
        // that its handler does not store the value again.
        if (channel == 24) {
            // The Aux page's threshold follows an edit of the Aux compressor
            // dialog; its own handler only rewrites its box.
            UpdatingGuard fill(m_hub.FUpdatingControls);
            if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("isCompThresholdAux")))
                bar->SetPosition(value);
        }
        // Fader positions are stored offset by kThresholdOffset.
        record.threshold = std::uint16_t(value + grids::kThresholdOffset);
        break;
    case kAttack: record.attack = std::uint16_t(value); break;
    case kRelease: record.release = std::uint16_t(value); break;
    case kFourth: record.ratio = std::uint16_t(value); break;
    default: break;
    }
    // During a fill the record is not stored or sent, because the values already come from the
    // unit.
    if (!m_hub.IsUpdatingControls())
        unit.SetComp(channel, record);
}

void DynamicsEdits::ChangeGateParam(int channel, int kind, int value)
{
    LUnitControl& unit = m_hub.UnitControl();
    LGateRecord record = unit.GetGate(channel);
    switch (kind) {
    case kThreshold: record.threshold = std::uint16_t(value + grids::kThresholdOffset); break;
    case kAttack: record.attack = std::uint16_t(value); break;
    case kRelease: record.release = std::uint16_t(value); break;
    case kFourth: record.hold = std::uint16_t(value); break;
    default: break;
    }
    if (!m_hub.IsUpdatingControls())
        unit.SetGate(channel, record);
}

void DynamicsEdits::GateChange(QObject* sender, int kind)
{
    if (m_hub.IsUpdatingControls())
        return;
    auto* bar = dynamic_cast<TrackBar*>(sender);
    // The Tag must be an input (0-15) and kind must be 0-3, which keeps kGateBases in range.
    if (bar == nullptr || kind < 0 || kind > 3 || !IsInput(bar->Tag))
        return;
    const int p = bar->Position();
    const int channel = bar->Tag;
    // The last edited channel is remembered for the gate display.
    m_hub.FGateChannel = channel;
    const QString base = QLatin1String(kGateBases[kind]);
    auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvd") + base + Letter(channel));
    if (box == nullptr)
        return;
    // The box text is written and the curve redrawn before the record is stored and the partners
    // are mirrored.
    box->SetText(BoxText(base, p, bar->Max()));
    m_hub.Dynamics().ShowGateCurve(channel);
    ChangeGateParam(channel, kind, p);
    m_hub.Groups().MirrorGateToLinked(channel, kind, p);
}

void DynamicsEdits::CompChange(QObject* sender, int kind)
{
    if (m_hub.IsUpdatingControls())
        return;
    auto* bar = dynamic_cast<TrackBar*>(sender);
    if (bar == nullptr || kind < 0 || kind > 3 || !IsOutput(bar->Tag))
        return;
    const int p = bar->Position();
    const int channel = bar->Tag;
    m_hub.FCompChannel = channel;
    const QString base = QLatin1String(kCompBases[kind]);
    // Out1-8 (26-33) map to letters A-H.
    auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvd") + base + Letter(channel - 26));
    if (box == nullptr)
        return;
    box->SetText(BoxText(base, p, bar->Max()));
    m_hub.Dynamics().DrawCompCurve(channel);
    ChangeCompParam(channel, kind, p);
    m_hub.Groups().MirrorCompToLinked(channel, kind, p);
}

void DynamicsEdits::DanteCompChange(QObject* sender, int kind)
{
    if (m_hub.IsUpdatingControls())
        return;
    auto* bar = dynamic_cast<TrackBar*>(sender);
    if (bar == nullptr || kind < 0 || kind > 3 || !IsDanteOutput(bar->Tag))
        return;
    const int p = bar->Position();
    const int channel = bar->Tag;
    m_hub.FDanteCompChannel = channel;
    const QString base = QLatin1String(kCompBases[kind]);
    // Dante outputs 34-41 map to letters I-P, which are the same compressor names continued past
    // the eight outputs.
    auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvd") + base + Letter(channel - 26));
    if (box == nullptr)
        return;
    box->SetText(BoxText(base, p, bar->Max()));
    m_hub.Dynamics().DrawDanteCompCurve(channel);
    ChangeCompParam(channel, kind, p);
    // Dante channels are never linked.
}

// The partners of a linked input or output follow on screen; the fill guard
// keeps their handlers from storing or sending anything.
void DynamicsEdits::ShowOnMembers(int channel, int kind, int position, bool gate)
{
    const int first = gate ? 0 : 26;
    const int count = gate ? 16 : 8;
    // The channel must lie in the gate range (0-15) or the output compressor range (26-33); Dante
    // channels are rejected here.
    const int bit = channel - first;
    if (bit < 0 || bit >= count || kind < 0 || kind > 3)
        return;
    const QString base = QLatin1String(gate ? kGateBases[kind] : kCompBases[kind]);
    UpdatingGuard fill(m_hub.FUpdatingControls);
    for (int m : m_hub.Groups().Members(channel)) {
        auto* bar = m_hub.Find<TrackBar>(QStringLiteral("is") + base + Letter(m - first));
        auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvd") + base + Letter(m - first));
        if (bar == nullptr || box == nullptr)
            return;
        bar->SetPosition(position);
        // kCompRatioLimit is passed as the maximum for every kind, and BoxText uses it only for
        // the ratio.
        box->SetText(BoxText(base, position, grids::kCompRatioLimit));
    }
}

void DynamicsEdits::isGateThresholdInAMouseDown(QObject* sender)
{
    if (auto* bar = dynamic_cast<TrackBar*>(sender))
        m_hub.Dynamics().DrawGateCurve(bar->Tag);
}

void DynamicsEdits::cvdGateThresholdInAMouseDown(QObject* sender)
{
    if (auto* box = dynamic_cast<ValueBox*>(sender))
        m_hub.Dynamics().DrawGateCurve(box->Tag);
}

void DynamicsEdits::lbGateInAMouseDown(QObject* sender)
{
    if (auto* label = dynamic_cast<Label*>(sender))
        m_hub.Dynamics().DrawGateCurve(label->Tag);
}

void DynamicsEdits::cvdCompThresholdOutAMouseDown(QObject* sender)
{
    if (auto* box = dynamic_cast<ValueBox*>(sender))
        m_hub.Dynamics().DrawCompCurve(box->Tag);
}

void DynamicsEdits::lbCompOutAMouseDown(QObject* sender)
{
    if (auto* label = dynamic_cast<Label*>(sender))
        m_hub.Dynamics().DrawCompCurve(label->Tag);
}

void DynamicsEdits::cvdCompThresholdOutIMouseDown(QObject* sender)
{
    if (auto* box = dynamic_cast<ValueBox*>(sender))
        m_hub.Dynamics().DrawDanteCompCurve(box->Tag);
}

void DynamicsEdits::lbCompOutIMouseDown(QObject* sender)
{
    if (auto* label = dynamic_cast<Label*>(sender))
        m_hub.Dynamics().DrawDanteCompCurve(label->Tag);
}

void DynamicsEdits::ConnectControls()
{
    using Change = void (DynamicsEdits::*)(QObject*, int);
    using Press = void (DynamicsEdits::*)(QObject*);
    auto bindStrip = [this](int letter, const char* const* bases, Change change, Press boxPress, Press barPress) {
        for (int kind = 0; kind < 4; ++kind) {
            const QString base = QLatin1String(bases[kind]);
            if (auto* bar = m_hub.Find<TrackBar>(QStringLiteral("is") + base + Letter(letter))) {
                // The kind is captured per fader, so one change handler serves all four faders of
                // a strip.
                bar->OnChange = [this, change, kind](QObject* sender) { Guarded([&] { (this->*change)(sender, kind); }); };
                // Only gate strips pass a fader press handler, which draws the gate curve when a
                // fader is pressed; compressor faders get none.
                if (barPress != nullptr)
                    bar->OnMouseDown = [this, barPress](QObject* sender, TMouseButton, TShiftState, int, int) {
                        Guarded([&] { (this->*barPress)(sender); });
                    };
            }
            if (auto* box = m_hub.Find<ValueBox>(QStringLiteral("cvd") + base + Letter(letter))) {
                box->OnMouseDown = [this, boxPress](QObject* sender, TMouseButton, TShiftState, int, int) {
                    Guarded([&] { (this->*boxPress)(sender); });
                };
                // Each bound box is recorded for the destructor.
                m_boxes.emplace_back(box);
            }
        }
    };
    auto bindLabel = [this](const QString& name, Press press) {
        if (auto* label = m_hub.Find<Label>(name))
            label->OnMouseDown = [this, press](QObject* sender, TMouseButton, TShiftState, int, int) {
                Guarded([&] { (this->*press)(sender); });
            };
    };
    for (int n = 0; n < 16; ++n) {
        bindStrip(n, kGateBases, &DynamicsEdits::GateChange, &DynamicsEdits::cvdGateThresholdInAMouseDown,
                  &DynamicsEdits::isGateThresholdInAMouseDown);
        bindLabel(QStringLiteral("lbGateIn") + Letter(n), &DynamicsEdits::lbGateInAMouseDown);
    }
    for (int n = 0; n < 8; ++n) {
        bindStrip(n, kCompBases, &DynamicsEdits::CompChange, &DynamicsEdits::cvdCompThresholdOutAMouseDown, nullptr);
        bindLabel(QStringLiteral("lbCompOut") + Letter(n), &DynamicsEdits::lbCompOutAMouseDown);
    }
    // Strips I-P (n = 8-15) are the Dante output compressors, with their own change handler and
    // their own curve drawing.
    for (int n = 8; n < 16; ++n) {
        bindStrip(n, kCompBases, &DynamicsEdits::DanteCompChange, &DynamicsEdits::cvdCompThresholdOutIMouseDown,
                  nullptr);
        bindLabel(QStringLiteral("lbCompOut") + Letter(n), &DynamicsEdits::lbCompOutIMouseDown);
    }
}
