// A fader sweep on a busy link: 1,000 steps of an input's gain fader and a
// 500-step drag of one EQ band, one step a millisecond, while the simulated
// unit answers every request 20 ms late. Through the real main window, its
// link and its network write over loopback TCP, the window's event loop
// sleeping between steps. Reported: frames that reached the unit against the
// sweep's duration divided by the measured round trip (goal: at most that
// plus one), and the time from the last step to the last value at the unit
// (goal: within one round trip plus 2 ms).
// The gain steps move the Gain page's fader, whose own handler stores and
// sends; the band drag presses the mouse on the band's handle on input 1's
// plot, moves it in steps and lets go, through the plot's own mouse handlers
// with their curve redraw and paint.
// Run inside a private network namespace: the main window sends discovery.
#include "WindowOnUnit.h"

#include "controls/LMyFFTDrawHpLp6dB.h"
#include "mainwindow/CurveViews.h"
#include "mainwindow/MainPages.h"
#include "model/Lunitcontrol.h"
#include "model/McsCommands.h"
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/TrackBar.h"

#include <QTest>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using namespace benchsupport;
using testsupport::SimUnit;

constexpr int kLateMs = 20;

struct Sweep {
    int steps = 0;
    // Sends step i of the sweep; returns the frame that step's command packs to.
    std::function<ByteVector(TfmMain&, int)> step;
    // Before the round trip and the steps of each run, and after them; false
    // from begin skips the run.
    std::function<bool(TfmMain&)> begin = [](TfmMain&) { return true; };
    std::function<void(TfmMain&)> end = [](TfmMain&) {};
};

void RunSweep(benchmark::State& state, const Sweep& sweep)
{
    SimUnit sim;
    sim.AnswerAsTolven88();
    sim.SetState(SimUnit::SampleState(1));
    if (!sim.ListenTcp(0)) {
        state.SkipWithError("no loopback TCP");
        return;
    }
    ModalAnswers answers;
    {
        TfmMain window(nullptr, OptionsFor(sim, {}));
        StartConnect(window, false);
        if (!WaitFor([&] { return Loaded(window); }, 30000)) {
            state.SkipWithError("the window did not load from the unit");
            return;
        }
        SimUnit::Faults late;
        late.delayMs = kLateMs;
        sim.SetFaults(late);

        std::vector<double> framesSent, allowedFrames, lastValueMs, roundTripMs, durationMs;
        bool lastValueRight = true;
        for (auto _ : state) {
            if (!sweep.begin(window)) {
                state.SkipWithError("the sweep could not start");
                return;
            }
            // The round trip of this link now: one step's command handed to
            // the window until the unit has written its reply, a few times.
            std::vector<double> trips;
            for (int k = 0; k < 5; ++k) {
                sim.ClearRequests();
                const std::int64_t sentUs = NowUs();
                const ByteVector frame = sweep.step(window, k);
                std::int64_t repliedUs = 0;
                auto replied = [&] {
                    for (const auto& r : sim.Requests())
                        if (r.frame == frame && r.repliedUs > 0)
                            repliedUs = r.repliedUs;
                    return repliedUs > 0;
                };
                if (!WaitFor(replied, 2000))
                    break;
                trips.push_back(double(repliedUs - sentUs));
                // Let the link see its reply before the next one.
                Idle(5);
            }
            const double roundTrip = Median(trips);
            Idle(3 * kLateMs);
            sim.ClearRequests();

            // One step a millisecond from a timer, the loop sleeping in between.
            int done = 0;
            ByteVector lastFrame;
            std::int64_t firstStepUs = 0, lastStepUs = 0;
            QEventLoop loop;
            QTimer stepper;
            stepper.setTimerType(Qt::PreciseTimer);
            QObject::connect(&stepper, &QTimer::timeout, &loop, [&] {
                if (done == 0)
                    firstStepUs = NowUs();
                lastFrame = sweep.step(window, done);
                lastStepUs = NowUs();
                if (++done == sweep.steps) {
                    stepper.stop();
                    loop.quit();
                }
            });
            stepper.start(1);
            loop.exec();
            sweep.end(window);
            const std::uint8_t code = lastFrame[5];
            auto lastAtUnit = [&]() -> std::optional<SimUnit::Request> {
                const auto requests = sim.Requests();
                for (auto it = requests.rbegin(); it != requests.rend(); ++it)
                    if (it->frame.size() > 5 && it->frame[5] == code)
                        return *it;
                return std::nullopt;
            };
            WaitFor([&] { const auto r = lastAtUnit(); return r && r->frame == lastFrame; }, 30000);
            const auto last = lastAtUnit();
            lastValueRight = lastValueRight && last && last->frame == lastFrame;
            int frames = 0;
            for (const auto& r : sim.Requests())
                frames += r.frame.size() > 5 && r.frame[5] == code ? 1 : 0;
            const double duration = double(lastStepUs - firstStepUs);
            framesSent.push_back(frames);
            durationMs.push_back(duration / 1000.0);
            roundTripMs.push_back(roundTrip / 1000.0);
            allowedFrames.push_back(duration / roundTrip + 1.0);
            lastValueMs.push_back(last ? double(last->atUs - lastStepUs) / 1000.0 : -1.0);
            // The queue drains before the next sweep.
            Idle(3 * kLateMs);
        }
        if (!lastValueRight)
            state.SkipWithError("the unit did not get the sweep's last value");
        state.counters["frames_sent"] = Median(framesSent);
        state.counters["frames_allowed"] = Median(allowedFrames);
        state.counters["sweep_ms"] = Median(durationMs);
        state.counters["roundtrip_ms"] = Median(roundTripMs);
        state.counters["last_value_ms"] = Median(lastValueMs);
        state.counters["last_value_allowed_ms"] = Median(roundTripMs) + 2.0;
        state.SetLabel((QStringLiteral("medians; load ") + LoadAverage()).toStdString());
    }
}

// Input 1's gain fader from the bottom to the top.
void BM_GainFaderSweep(benchmark::State& state)
{
    Sweep sweep;
    sweep.steps = 1000;
    sweep.step = [](TfmMain& window, int i) {
        const auto code = std::uint16_t(i * 240 / 999);
        if (auto* fader = window.Find<TrackBar>(QStringLiteral("isGainBackupInA")))
            fader->SetPosition(int(code) - 280);
        return CM_MCS_GAIN(window.GetUnitId(), 0, code).Pack();
    };
    RunSweep(state, sweep);
}
BENCHMARK(BM_GainFaderSweep)->Iterations(3)->Unit(benchmark::kMillisecond);

// Input 1's first band held by its handle and dragged across frequency and
// gain: one mouse move a step, each to a new pixel. (A press where handles
// overlap holds the lowest band, so the first is the one sure to be held.)
void BM_BandDragSweep(benchmark::State& state)
{
    constexpr int kBand = 0;
    Sweep sweep;
    sweep.steps = 500;
    auto plotOf = [](TfmMain& window) { return window.Curves().PlotControl(0); };
    auto last = std::make_shared<QPoint>();
    sweep.begin = [plotOf, last](TfmMain& window) {
        if (!window.isVisible()) {
            window.show();
            auto* page = window.Find<BmpButton>(MainPages::ButtonName(0));
            if (page == nullptr)
                return false;
            page->Click();
            page->SetDown(true);
            Idle(20);
        }
        LMyFFTDrawHpLp6dB* plot = plotOf(window);
        if (plot == nullptr)
            return false;
        // The plot lays itself out, placing its handles, before it answers.
        const QPoint origin(plot->GetPlotLeft(), plot->GetPlotTop());
        const QPoint handle = plot->GetBlockPos(kBand) + origin;
        QTest::mousePress(plot, Qt::LeftButton, {}, handle);
        *last = handle;
        return window.DragBlock() == kBand;
    };
    sweep.step = [plotOf, last](TfmMain& window, int i) {
        LMyFFTDrawHpLp6dB* plot = plotOf(window);
        const int w = plot->GetPlotWidth(), h = plot->GetPlotHeight();
        // Left to right a pixel or more a step, top to bottom.
        const int span = std::max(w - 40, 500);
        const QPoint at(plot->GetPlotLeft() + 20 + i * span / 500, plot->GetPlotTop() + 10 + i * (h - 20) / 499);
        QTest::mouseMove(plot, at);
        *last = at;
        LUnitControl& unit = window.UnitControl();
        return CM_MCS_PEQ(window.GetUnitId(), 0, kBand, unit.GetPeqBand(0, kBand), unit.GetPeqBypass(0, kBand)).Pack();
    };
    sweep.end = [plotOf, last](TfmMain& window) { QTest::mouseRelease(plotOf(window), Qt::LeftButton, {}, *last); };
    RunSweep(state, sweep);
}
BENCHMARK(BM_BandDragSweep)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
