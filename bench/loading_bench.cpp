// The whole loading chain (preset slots, number, 20 names, group records and
// the 61 dump blocks) through the real main window, its link objects and its
// network write (UDP copy and traffic line included), the window's event loop
// sleeping between events as under exec(). Each figure has its floor from the
// same run: the same exchanges played by a blocking client (BlockingClient.h)
// against the same simulated unit. Over a pty whose unit answers as late as a
// 115200-baud wire would, the chain is also reported as a ratio to the wire
// time of its bytes (1.0 = nothing added), raw and without the unit's own
// lateness. Run inside a private network namespace: the window sends discovery.
#include "BlockingClient.h"
#include "WindowOnUnit.h"

#include <QEvent>
#include <benchmark/benchmark.h>

#include <thread>

namespace {

using namespace benchsupport;
using testsupport::SimUnit;

// One chain as the unit saw it: from the first loading request read to the
// last reply written; and to the requester being done with it (the window
// loaded and shown, the blocking client holding the last reply).
struct ChainRun {
    double chainUs = 0;
    double doneUs = 0;
    double wireUs = 0;     // the chain's bytes on a 115200-baud wire
    double unitLateUs = 0; // the unit's replies written after they were due
    double turnaroundUs = 0; // reply written to the next request read, per exchange
    int exchanges = 0;
    std::vector<benchsupport::Exchange> played;
    bool ok = false;
};

constexpr int kBaud = 115200;

bool IsPoll(std::uint8_t code) { return code == 0x42 || code == 0x43 || code == 0x12; }

ChainRun Measure(const std::vector<SimUnit::Request>& requests, std::int64_t endUs)
{
    ChainRun run;
    std::int64_t startUs = -1, wireBytes = 0, previousReplyUs = -1;
    double turnaround = 0;
    for (const auto& r : requests) {
        const std::uint8_t code = r.frame[5];
        if (code == 0x22 && startUs < 0)
            startUs = r.atUs;
        if (startUs < 0 || r.atUs > endUs || IsPoll(code))
            continue;
        wireBytes += std::int64_t(r.frame.size() + r.replyBytes);
        if (previousReplyUs >= 0)
            turnaround += double(r.atUs - previousReplyUs);
        if (r.repliedUs > 0) {
            run.unitLateUs += double(r.repliedUs - r.dueUs);
            previousReplyUs = r.repliedUs;
        }
        run.played.push_back({r.frame, r.replyBytes});
        ++run.exchanges;
    }
    run.chainUs = double(previousReplyUs - startUs);
    run.doneUs = double(endUs - startUs);
    run.wireUs = double(wireBytes) * 10.0 * 1e6 / kBaud;
    run.turnaroundUs = run.exchanges > 1 ? turnaround / (run.exchanges - 1) : 0;
    run.ok = startUs >= 0 && run.exchanges > 0;
    return run;
}

// Quits the loop the moment the window is done loading: the link button is
// enabled again with the unit identified. The loop sleeps in between, as the
// editor's own does under exec().
class LoadedWatch : public QObject
{
public:
    LoadedWatch(TfmMain& window, QEventLoop& loop) : m_window(window), m_loop(loop)
    {
        m_button = window.Find<BmpButton>(QStringLiteral("rzbMenuLink"));
        m_button->installEventFilter(this);
        // Identification may come after the button's last change.
        m_check.setInterval(20);
        QObject::connect(&m_check, &QTimer::timeout, this, [this] { Check(); });
        m_check.start();
    }
    bool Done() const { return Loaded(m_window); }
    std::int64_t endUs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange)
            Check();
        return QObject::eventFilter(watched, event);
    }

private:
    void Check()
    {
        if (endUs < 0 && Done()) {
            endUs = NowUs();
            m_loop.quit();
        }
    }
    TfmMain& m_window;
    QEventLoop& m_loop;
    BmpButton* m_button = nullptr;
    QTimer m_check;
};

ChainRun RunEditor(bool serial, bool paced)
{
    ChainRun run;
    SimUnit sim;
    sim.AnswerAsTolven88();
    sim.SetState(SimUnit::SampleState(1));
    QString ptyPath;
    if (serial) {
        ptyPath = QString::fromStdString(sim.OpenPty());
        sim.SetSerialBaud(paced ? kBaud : 0);
    } else {
        sim.ListenTcp(0);
    }
    ModalAnswers answers;
    TfmMain window(nullptr, OptionsFor(sim, ptyPath));
    QEventLoop loop;
    LoadedWatch watch(window, loop);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    StartConnect(window, serial);
    if (!watch.Done())
        loop.exec();
    if (watch.endUs >= 0)
        run = Measure(sim.Requests(), watch.endUs);
    return run;
}

// The same exchanges played by the blocking client against a fresh unit
// with the same state and pacing.
ChainRun RunFloor(bool serial, bool paced, const std::vector<benchsupport::Exchange>& exchanges)
{
    SimUnit sim;
    sim.AnswerAsTolven88();
    sim.SetState(SimUnit::SampleState(1));
    benchsupport::BlockingClient client;
    if (serial) {
        const std::string path = sim.OpenPty();
        sim.SetSerialBaud(paced ? kBaud : 0);
        if (!client.OpenPty(path))
            return {};
    } else {
        if (!sim.ListenTcp(0) || !client.ConnectTcp(sim.TcpPort()))
            return {};
    }
    if (!client.Play(exchanges))
        return {};
    const std::int64_t endUs = NowUs();
    // The unit notes a reply's time just after writing it.
    auto replyNoted = [&sim] {
        const auto requests = sim.Requests();
        return requests.empty() || requests.back().replyBytes == 0 || requests.back().repliedUs > 0;
    };
    for (int i = 0; i < 1000 && !replyNoted(); ++i)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    return Measure(sim.Requests(), endUs);
}

// Each iteration runs the editor's chain and then the floor's, so both see
// the same load; every figure is the median over the iterations.
void Report(benchmark::State& state, bool serial, bool paced)
{
    std::vector<double> perExchange, floorPerExchange, toFloor, turnaround, floorTurnaround;
    std::vector<double> toWire, editorToWire, floorToWire, floorEditorToWire, late, loaded;
    int exchanges = 0;
    for (auto _ : state) {
        const ChainRun run = RunEditor(serial, paced);
        if (!run.ok) {
            state.SkipWithError("the loading chain did not end");
            return;
        }
        const ChainRun floor = RunFloor(serial, paced, run.played);
        if (!floor.ok) {
            state.SkipWithError("the blocking client could not play the chain");
            return;
        }
        state.SetIterationTime(run.chainUs / 1e6);
        exchanges = run.exchanges;
        perExchange.push_back(run.chainUs / run.exchanges);
        floorPerExchange.push_back(floor.chainUs / floor.exchanges);
        toFloor.push_back(run.chainUs / floor.chainUs);
        turnaround.push_back(run.turnaroundUs);
        floorTurnaround.push_back(floor.turnaroundUs);
        toWire.push_back(run.chainUs / run.wireUs);
        // The simulated unit's own lateness (its thread woken late on a busy
        // machine) is no time of the editor's.
        editorToWire.push_back((run.chainUs - run.unitLateUs) / run.wireUs);
        floorToWire.push_back(floor.chainUs / floor.wireUs);
        floorEditorToWire.push_back((floor.chainUs - floor.unitLateUs) / floor.wireUs);
        late.push_back(run.unitLateUs / run.exchanges);
        loaded.push_back(run.doneUs / 1000.0);
    }
    state.counters["exchanges"] = exchanges;
    state.counters["us_per_exchange"] = Median(perExchange);
    state.counters["floor_us_per_exchange"] = Median(floorPerExchange);
    state.counters["ratio_to_floor"] = Median(toFloor);
    // Reply written by the unit to the next request read by it.
    state.counters["turnaround_us"] = Median(turnaround);
    state.counters["floor_turnaround_us"] = Median(floorTurnaround);
    state.counters["unit_late_us"] = Median(late);
    // To the window loaded and its image shown.
    state.counters["loaded_ms"] = Median(loaded);
    QString label = QStringLiteral("medians; load ") + LoadAverage();
    if (serial && paced) {
        state.counters["ratio_to_wire"] = Median(toWire);
        state.counters["ratio_editor"] = Median(editorToWire);
        state.counters["floor_ratio_to_wire"] = Median(floorToWire);
        state.counters["floor_ratio_editor"] = Median(floorEditorToWire);
        label += QStringLiteral("; goal ratio_editor <= 1.10");
    } else if (!serial) {
        label += QStringLiteral("; goal ratio_to_floor <= 2");
    }
    state.SetLabel(label.toStdString());
}

void BM_LoadingChainSerial115200(benchmark::State& state) { Report(state, true, true); }
void BM_LoadingChainLoopbackTcp(benchmark::State& state) { Report(state, false, false); }
// The same pty with the unit answering at once: the editor's own time per exchange.
void BM_LoadingChainSerialUnpaced(benchmark::State& state) { Report(state, true, false); }

BENCHMARK(BM_LoadingChainSerial115200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingChainSerialUnpaced)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingChainLoopbackTcp)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

} // namespace
