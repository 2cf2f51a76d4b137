/*
 * Polls the unit's level meters and spreads each reply over the bars, lamps and dialogs that show
 * it. A timer alternates requests for input and output levels, and OnReply routes the four reply
 * codes it knows to their handlers. The handlers read fixed byte offsets, look up every control by
 * name and stop a reply's display at the first missing one. Output replies also carry the free DSP
 * capacity, which drives the load label and its flash alarm through FMipsOverCount and
 * FMipsHoldCount. They also carry the Dante state, which is read once after GoOffline sets
 * FDanteCheckPending.
 */
#include "mainwindow/meters/MainMeters.h"

#include "controls/LevelSegments.h"
#include "controls/LProgressBar.h"
#include "dialogs/FAec.h"
#include "dialogs/FAutoMix.h"
#include "dialogs/FCamera.h"
#include "dialogs/FComp.h"
#include "mainwindow/meters/LevelReplies.h"
#include "mainwindow/meters/MetersHost.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/TrackBar.h"

#include <QTimer>

namespace {
// Channel numbers against which output n is compared with the host's selected and compressor
// channels.
constexpr int kOutputBase = 26;    // output n is channel 26 + n
constexpr int kDanteOutBase = 34;  // Dante output n is channel 34 + n
constexpr int kAuxChannel = 24;
constexpr int kAlarmReplies = 3;   // out-of-range replies in a row an alarm waits for, and in-range ones it holds
// Point sizes of the load label: normal, and while the alarm shows.
constexpr int kNormalPoints = 10;
constexpr int kAlarmPoints = 12;

// A meter's level byte: signed dB.
int Level(std::span<const std::uint8_t> payload, std::size_t index)
{
    // The byte is read as signed, so 0xF6 gives -10.
    return static_cast<std::int8_t>(payload[index]);
}

int InputSegments(int level)
{
    // Input-style bars use the input thresholds over 9 segments; OutputSegments uses the output
    // thresholds over 8.
    return LevelToSegments(level, MeterThresholds, 9);
}

int OutputSegments(int level)
{
    return LevelToSegments(level, OutputMeterThresholds, 8);
}

// Builds N names by appending letters from A: Lettered<3>("x") gives xA, xB, xC.
template <std::size_t N>
std::array<QString, N> Lettered(const char* base)
{
    std::array<QString, N> names;
    for (std::size_t i = 0; i < N; ++i)
        names[i] = QLatin1String(base) + QChar(char16_t(u'A' + i));
    return names;
}
} // namespace

// Names of the per-channel controls, made once: letters A-X for the input
// side (Q-X the Dante inputs), A-P for the output side (I-P the Dante outputs).
struct MainMeters::Names
{
    std::array<QString, 24> levelBackupIn = Lettered<24>("pbLevelBackupIn");
    std::array<QString, 16> levelGateIn = Lettered<16>("pbLevelGateIn");
    std::array<QString, 16> levelBackupOut = Lettered<16>("pbLevelBackupOut");
    std::array<QString, 16> levelCompOut = Lettered<16>("pbLevelCompOut");
    std::array<QString, 16> limitBackupOut = Lettered<16>("pbLimitBackupOut");
    std::array<QString, 16> limitCompOut = Lettered<16>("pbLimitCompOut");
    std::array<QString, 16> compRatioOut = Lettered<16>("isCompRatioOut");
    std::array<QString, 16> matrixEff;
    std::array<QString, 16> matrixAux;
    const QString levelInA = QStringLiteral("pbLevelInA");
    const QString levelOutA = QStringLiteral("pbLevelOutA");
    const QString limitOutA = QStringLiteral("pbLimitOutA");
    const QString levelGateInLarge = QStringLiteral("pbLevelGateIn");
    const QString levelCompOutLarge = QStringLiteral("pbLevelCompOut");
    const QString limitCompOutLarge = QStringLiteral("pbLimitCompOut");
    const QString levelDanteCompOut = QStringLiteral("pbLevelDanteCompOut");
    const QString limitDanteCompOut = QStringLiteral("pbLimitDanteCompOut");
    const QString levelAux = QStringLiteral("pbLevelAux");
    const QString levelEff = QStringLiteral("pbLevelEff");
    const QString compLedAux = QStringLiteral("ilrCompLedAux");
    const QString dspMips = QStringLiteral("lbDspMips");

    // The Eff and Aux button names put the letter first; n 2 gives rzbCMatrixEff and
    // rzbCMatrixAux.
    Names()
    {
        for (int n = 0; n < 16; ++n) {
            const QString rzb = QStringLiteral("rzb") + QChar(char16_t(u'A' + n));
            matrixEff[std::size_t(n)] = rzb + QStringLiteral("MatrixEff");
            matrixAux[std::size_t(n)] = rzb + QStringLiteral("MatrixAux");
        }
    }

    // The names are built on first use and shared by every MainMeters; the language guarantees the
    // local static is initialised once.
    static const Names& Get()
    {
        static const Names names;
        return names;
    }
};

// Keeps references only, so the registry, host and flash timer must outlive this object.
MainMeters::MainMeters(const ControlRegistry& registry, MetersHost& host, QTimer& flashTimer)
    : m_registry(registry)
    , m_host(host)
    , tmMipsFlash(flashTimer)
    , m_names(Names::Get())
{
}

void MainMeters::tmInLevelDetTimer()
{
    // An odd counter asks for input levels and an even one for output levels, so requests
    // alternate starting from whatever FMeterToggle holds. The increment goes through unsigned so
    // that it wraps instead of overflowing.
    const std::int32_t toggle = FMeterToggle;
    FMeterToggle = static_cast<std::int32_t>(static_cast<std::uint32_t>(toggle) + 1u);
    const std::uint8_t code = (toggle & 1) != 0 ? mcs::MCS_GET_IN_LEVELS : mcs::MCS_GET_OUT_LEVELS;
    m_host.SendCmd(CM_MCS_CMD(m_host.GetUnitId(), code), false);
}

// Returns false for any code it does not handle, leaving that code to the caller.
bool MainMeters::OnReply(std::uint8_t code, std::span<const std::uint8_t> payload)
{
    switch (code) {
    case mcs::MCS_GATE_LEVELS: OnGateLevels(payload); return true;
    case mcs::MCS_GET_IN_LEVELS: OnInputLevels(payload); return true;
    case mcs::MCS_GET_OUT_LEVELS: OnOutputLevels(payload); return true;
    case mcs::MCS_DSP_READ: OnAecReadReply(payload); return true;
    default: return false;
    }
}

// Returns false when no progress bar of that name exists; the meter handlers stop on it, while
// ResetMeters ignores it.
bool MainMeters::SetBar(const QString& name, int position) const
{
    auto* bar = m_registry.Find<LProgressBar>(name);
    if (bar == nullptr)
        return false;
    bar->SetPosition(position);
    return true;
}

// Layout read here: bytes 0-15 are the input levels, 16 is Aux, 17-18 a camera mask, 19-22 the AEC
// levels and 24-39 the auto-mix levels.
void MainMeters::OnInputLevels(std::span<const std::uint8_t> payload)
{
    if (payload.size() < meters::kInputLevelsBytes)
        return;
    const Names& n = m_names;
    // Inputs whose bit is clear get true: mask 0xFFFE passes true for input 0 only.
    const unsigned cameraMask = unsigned(payload[17]) | unsigned(payload[18]) << 8;
    if (TfmCamera* camera = m_host.Camera())
        for (int input = 0; input < 16; ++input)
            camera->SetInputLed(input, (cameraMask >> input & 1u) == 0);

    const int selected = m_host.SelectedChannel();
    const int gate = m_host.GateChannel();
    // Each input feeds its two small bars and, when it is the selected or gate channel, the
    // matching large bar as well.
    for (int input = 0; input < 16; ++input) {
        const auto i = std::size_t(input);
        const int segments = InputSegments(Level(payload, i));
        if (!SetBar(n.levelBackupIn[i], segments) || !SetBar(n.levelGateIn[i], segments))
            return;
        if (selected == input && !SetBar(n.levelInA, segments))
            return;
        if (gate == input && !SetBar(n.levelGateInLarge, segments))
            return;
    }

    if (TfmAutoMix* autoMix = m_host.AutoMix()) {
        // Inputs that are not members of the Aux mask show -100 in the auto-mix dialog instead of
        // their level.
        const std::uint32_t auxSources = m_host.UnitControl().GetMatrix(kAuxChannel);
        for (int input = 0; input < 16; ++input) {
            const bool source = (auxSources >> input & 1u) != 0;
            autoMix->SetInputLevel(input, source ? Level(payload, 24 + std::size_t(input)) : -100);
        }
    }

    // A missing Aux bar skips the AEC levels too.
    if (!SetBar(n.levelAux, InputSegments(Level(payload, 16))))
        return;
    if (TfmAec* aec = m_host.Aec())
        aec->ShowAecLevels(Level(payload, 19), Level(payload, 20), Level(payload, 21), Level(payload, 22));
}

void MainMeters::OnOutputLevels(std::span<const std::uint8_t> payload)
{
    if (payload.size() < meters::kOutputLevelsBytes)
        return;
    // Limiter bits: byte 25 gives bits 0-7, the status byte's low nibble gives bits 8-11 and its
    // high nibble bits 16-19. Status 0x35, for example, sets bits 8, 10, 16 and 17.
    const std::uint8_t status = payload[26];
    const std::uint32_t limiterMask =
        std::uint32_t(payload[25]) | std::uint32_t(status & 0x0F) << 8 | std::uint32_t(status >> 4) << 16;
    const int cameraPosition = payload[27];
    // Bytes 28-31 are the free capacity, low byte first. The value is stored before the label
    // check so that the flash timer sees it.
    FFreeMips = static_cast<std::int32_t>(std::uint32_t(payload[28]) | std::uint32_t(payload[29]) << 8 |
                                          std::uint32_t(payload[30]) << 16 | std::uint32_t(payload[31]) << 24);

    // Without the DSP label nothing else in the reply is shown, and a pending Dante check stays
    // pending.
    Label* dsp = DspLabel();
    if (dsp == nullptr)
        return;
    ShowDspLoad(*dsp);

    if (TfmCamera* camera = m_host.Camera())
        camera->ShowCameraPosition(cameraPosition);

    // Bit 16 is the Aux limiter; it counts only when the unit's Aux compressor has a nonzero
    // ratio.
    const bool auxCompressing = (limiterMask >> 16 & 1u) != 0 && m_host.UnitControl().GetComp(kAuxChannel).ratio != 0;
    if (TfmComp* comp = m_host.Comp())
        comp->SetCompLed(auxCompressing);
    auto* auxLed = m_registry.Find<Led>(m_names.compLedAux);
    if (auxLed == nullptr)
        return;
    auxLed->SetActive(auxCompressing);

    if (!ShowOutputs(payload, limiterMask))
        return;
    if (!SetBar(m_names.levelEff, InputSegments(Level(payload, 24))))
        return;
    // Bytes 8-15 are the Dante inputs, shown on backup input bars Q-X.
    for (std::size_t input = 0; input < 8; ++input)
        if (!SetBar(m_names.levelBackupIn[16 + input], InputSegments(Level(payload, 8 + input))))
            return;
    if (!ShowDanteOutputs(payload, limiterMask))
        return;

    // After GoOffline, the first output reply that gets this far sets the Dante state: bit 17 set
    // gives 0 and clear gives 1. The left menu button is then clicked and the panels are
    // rearranged.
    if (FDanteCheckPending) {
        FDanteCheckPending = false;
        m_host.SetDanteEnabled((limiterMask >> 17 & 1u) != 0 ? 0 : 1);
        if (auto* left = m_registry.Find<BmpButton>(QStringLiteral("rzbMenuLeft")))
            left->Click();
        m_host.ArrangePanels();
    }
}

// Outputs 1-8: levels and limiter lamps of the Gain and Comp pages, the
// output page and the Comp page's large meter.
bool MainMeters::ShowOutputs(std::span<const std::uint8_t> payload, std::uint32_t limiterMask) const
{
    const Names& n = m_names;
    const int selected = m_host.SelectedChannel();
    const int compChannel = m_host.CompChannel();
    for (int output = 0; output < 8; ++output) {
        const auto i = std::size_t(output);
        const int channel = kOutputBase + output;
        // Output bars use the output thresholds; channel 26 + output is what the selected and
        // compressor channels are compared with.
        const int segments = OutputSegments(Level(payload, i));
        if (!SetBar(n.levelCompOut[i], segments) || !SetBar(n.levelBackupOut[i], segments))
            return false;
        if (selected == channel && !SetBar(n.levelOutA, segments))
            return false;
        auto* ratio = m_registry.Find<TrackBar>(n.compRatioOut[i]);
        if (ratio == nullptr)
            return false;
        // A limiter lamp lights only when its bit is set and the output's ratio track bar is not
        // at 0.
        const int limit = (limiterMask >> output & 1u) != 0 && ratio->Position() != 0 ? 1 : 0;
        if (!SetBar(n.limitCompOut[i], limit) || !SetBar(n.limitBackupOut[i], limit))
            return false;
        if (selected == channel && !SetBar(n.limitOutA, limit))
            return false;
        // The large Comp page meters are touched only for the output chosen there, and both of
        // them must exist.
        if (compChannel == channel && !(SetBar(n.limitCompOutLarge, limit) && SetBar(n.levelCompOutLarge, segments)))
            return false;
    }
    return true;
}

// Dante outputs 1-8 (letters I-P): only the first four report a limiter.
bool MainMeters::ShowDanteOutputs(std::span<const std::uint8_t> payload, std::uint32_t limiterMask) const
{
    const Names& n = m_names;
    const int danteComp = m_host.DanteCompChannel();
    for (int output = 0; output < 8; ++output) {
        const auto i = std::size_t(8 + output);
        // Bytes 16-23 are scaled with the input thresholds, unlike outputs 1-8.
        const int segments = InputSegments(Level(payload, 16 + std::size_t(output)));
        if (!SetBar(n.levelBackupOut[i], segments) || !SetBar(n.levelCompOut[i], segments))
            return false;
        auto* ratio = m_registry.Find<TrackBar>(n.compRatioOut[i]);
        if (ratio == nullptr)
            return false;
        // OnOutputLevels never sets bits 12-15, so lamps M-P stay dark.
        const int limit = (limiterMask >> (8 + output) & 1u) != 0 && ratio->Position() != 0 ? 1 : 0;
        if (!SetBar(n.limitCompOut[i], limit) || !SetBar(n.limitBackupOut[i], limit))
            return false;
        if (danteComp == kDanteOutBase + output &&
            !(SetBar(n.limitDanteCompOut, limit) && SetBar(n.levelDanteCompOut, segments)))
            return false;
    }
    return true;
}

// The load text, and the alarm: it starts after more than three replies in a
// row out of range and ends after three in range.
void MainMeters::ShowDspLoad(Label& label)
{
    // Free capacity below 0 gives a load above 100, which changes nothing. For example, 4133 free
    // gives a load of 50.0.
    const float load = meters::DspLoad(FFreeMips);
    if (load > 100.0f)
        return;
    // An in-range reply resets the run and counts the hold down; the third such reply in a row
    // ends a running alarm.
    if (load >= 0.0f && load < 99.0f) {
        label.setText(meters::DspLoadText(load));
        FMipsOverCount = 0;
        if (FMipsHoldCount > 0 && --FMipsHoldCount == 0) {
            SetAlarmFont(label, colors::clWhite, kNormalPoints);
            tmMipsFlash.stop();
        }
        return;
    }
    // The fourth out-of-range reply in a row starts the alarm. The count is then held at 3, so
    // each further out-of-range reply keeps the alarm going.
    if (++FMipsOverCount <= kAlarmReplies)
        return;
    FMipsOverCount = kAlarmReplies;
    // A load below 0, meaning more free capacity than the total, shows Full load; a load of 99 to
    // 100 shows the percentage.
    label.setText(load < 0.0f ? QStringLiteral("Full load") : meters::DspLoadText(load));
    // The flash starts only when no alarm is held, and every alarming reply resets the hold to
    // three in-range replies.
    if (FMipsHoldCount == 0) {
        SetAlarmFont(label, colors::clRed, kAlarmPoints);
        tmMipsFlash.start();
    }
    FMipsHoldCount = kAlarmReplies;
}

void MainMeters::SetAlarmFont(Label& label, std::uint32_t colour, int pointSize) const
{
    label.SetFontColor(colour);
    label.SetFontSize(pointSize);
}

Label* MainMeters::DspLabel() const
{
    return m_registry.Find<Label>(m_names.dspMips);
}

void MainMeters::tmMipsFlashTimer()
{
    Label* label = DspLabel();
    if (label == nullptr)
        return;
    const float load = meters::DspLoad(FFreeMips);
    // Strictly between 0 and 99, the label goes back to normal; the timer keeps running until
    // ShowDspLoad or StopMipsFlash stops it.
    if (load > 0.0f && load < 99.0f) {
        SetAlarmFont(*label, colors::clWhite, kNormalPoints);
        return;
    }
    // Otherwise each tick swaps between red and white at the alarm size.
    SetAlarmFont(*label, label->FontColor() == colors::clRed ? colors::clWhite : colors::clRed, kAlarmPoints);
}

void MainMeters::OnGateLevels(std::span<const std::uint8_t> payload)
{
    // The reply is 24 three-byte groups, and group n starts at byte 3n.
    if (payload.size() < meters::kGateLevelsBytes)
        return;
    const int gate = m_host.GateChannel();
    // Groups 17-24 have no gate meter.
    for (int input = 0; input < 16; ++input) {
        const auto group = payload.subspan(std::size_t(input) * 3).first<3>();
        // Gate levels are converted to dB first and then scaled like the input bars.
        const int segments = LevelToSegments(meters::GateLevelDb(group), MeterThresholds, 9);
        if (!SetBar(m_names.levelGateIn[std::size_t(input)], segments))
            return;
        if (gate == input && !SetBar(m_names.levelGateInLarge, segments))
            return;
    }
}

void MainMeters::OnAecReadReply(std::span<const std::uint8_t> payload)
{
    if (payload.size() < meters::kDspReadBytes)
        return;
    // Two bytes, low first, are passed to an open AEC dialog.
    if (TfmAec* aec = m_host.Aec())
        aec->ShowReadData(static_cast<std::uint16_t>(payload[0] | payload[1] << 8));
}

void MainMeters::ResetMeters()
{
    const Names& n = m_names;
    // Full free capacity makes the load 0, so the label reads DSP:0.0%.
    FFreeMips = meters::kFullFreeMips;
    if (Label* label = DspLabel()) {
        SetAlarmFont(*label, colors::clWhite, kNormalPoints);
        label->setText(meters::DspLoadText(0.0f));
    }
    // A bar missing from the layout is passed over: the others still go dark.
    SetBar(n.levelInA, 0);
    for (std::size_t c = 0; c < 24; ++c) {
        SetBar(n.levelBackupIn[c], 0);
        if (c < 16)
            SetBar(n.levelGateIn[c], 0);
    }
    SetBar(n.levelOutA, 0);
    SetBar(n.limitOutA, 0);
    for (std::size_t c = 0; c < 16; ++c) {
        SetBar(n.levelBackupOut[c], 0);
        SetBar(n.levelCompOut[c], 0);
        SetBar(n.limitBackupOut[c], 0);
        SetBar(n.limitCompOut[c], 0);
    }
    for (const QString* bar : {&n.levelGateInLarge, &n.levelCompOutLarge, &n.limitCompOutLarge, &n.levelEff})
        SetBar(*bar, 0);

    // The Eff and Aux buttons get black captions, and every camera LED gets false.
    TfmCamera* camera = m_host.Camera();
    for (int input = 0; input < 16; ++input) {
        for (const QString* name : {&n.matrixEff[std::size_t(input)], &n.matrixAux[std::size_t(input)]})
            if (auto* button = m_registry.Find<BmpButton>(*name))
                button->SetCaptionColor(colors::clBlack);
        if (camera != nullptr)
            camera->SetInputLed(input, false);
    }

    if (auto* led = m_registry.Find<Led>(n.compLedAux))
        led->SetActive(false);
    if (TfmComp* comp = m_host.Comp())
        comp->SetCompLed(false);
    for (const QString* bar : {&n.levelAux, &n.limitDanteCompOut, &n.levelDanteCompOut})
        SetBar(*bar, 0);
    if (TfmAec* aec = m_host.Aec())
        aec->ClearAecBars();
}

void MainMeters::StopMipsFlash()
{
    tmMipsFlash.stop();
    if (Label* label = DspLabel())
        SetAlarmFont(*label, colors::clWhite, kNormalPoints);
}

// The next output reply rereads the Dante state, and clearing the hold means a new alarm restarts
// the flash. FMipsOverCount is kept.
void MainMeters::GoOffline()
{
    FDanteCheckPending = true;
    StopMipsFlash();
    FMipsHoldCount = 0;
}
