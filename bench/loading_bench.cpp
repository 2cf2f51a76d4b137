// The whole loading chain (preset slots, number, 20 names, group records and
// the 61 dump blocks) against the simulated unit. Over a pty whose unit answers
// as late as a 115200-baud wire would, the chain's time is reported as a
// ratio to the wire time of the bytes exchanged (1.0 = the editor adds
// nothing). Over loopback TCP it is the editor's own time per exchange.
// Run inside a private network namespace: the main window sends discovery.
#include "dialogs/FNetWorkScan.h"
#include "mainwindow/FMain.h"
#include "platform/widgets/ModalSeam.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"
#include "support/SimUnit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

using testsupport::SimUnit;

std::int64_t NowUs()
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

struct ChainRun {
    double chainUs = 0;   // first request of the chain to its end on the GUI thread
    double wireUs = 0;    // the chain's bytes on a 115200-baud wire
    double unitLateUs = 0;   // the unit's replies written after they were due
    double editorUs = 0;     // reply written to the next request read, summed
    double editorMaxUs = 0;  // the longest of those
    int exchanges = 0;
    bool ok = false;
};

constexpr int kBaud = 115200;

ChainRun RunChain(bool serial, bool paced = true)
{
    ChainRun run;
    SimUnit sim;
    sim.AnswerAsTolven88();
    sim.SetState(SimUnit::SampleState(1));
    TMainOptions options = testsupport::LoopbackOptions();
    options.hid = std::make_shared<testsupport::SimHidBackend>();
    QString ptyPath;
    if (serial) {
        ptyPath = QString::fromStdString(sim.OpenPty());
        sim.SetSerialBaud(paced ? kBaud : 0);
    } else {
        sim.ListenTcp(0);
        options.net.tcpPort = sim.TcpPort();
    }
    options.serialPorts = [serial, ptyPath] {
        QList<SerialPortEntry> ports;
        if (serial)
            ports.append({QStringLiteral("ttySIM0"), ptyPath});
        return ports;
    };
    modal::SetDialogAnswer([](QDialog* dialog) { return dialog == fmNetwork ? modal::kLeaveOpen : 1; });
    modal::SetMessageAnswer([](const QString&, const QString&) {});
    {
        TfmMain window(nullptr, options);
        TScanTimes times;
        times.run = 1;
        times.connect = 1;
        fmNetwork->SetTimes(times);
        window.SetUnitIp(serial ? std::array<std::uint8_t, 4>{0, 0, 0, 0} : std::array<std::uint8_t, 4>{127, 0, 0, 1});
        window.Find<BmpButton>(QStringLiteral("rzbMenuLink"))->Click();
        QElapsedTimer guard;
        guard.start();
        while (!(window.IsIdentified() && window.Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled()) && guard.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const std::int64_t endUs = NowUs();
        run.ok = window.IsIdentified() && window.Find<BmpButton>(QStringLiteral("rzbMenuLink"))->isEnabled();

        std::int64_t startUs = -1;
        std::int64_t wireBytes = 0;
        std::int64_t previousReplyUs = -1;
        for (const auto& r : sim.Requests()) {
            const std::uint8_t code = r.frame[5];
            if (code == 0x22)
                startUs = r.atUs;
            if (startUs < 0 || r.atUs > endUs || code == 0x42 || code == 0x43 || code == 0x12)
                continue;
            wireBytes += std::int64_t(r.frame.size() + r.replyBytes);
            if (previousReplyUs >= 0) {
                run.editorUs += double(r.atUs - previousReplyUs);
                run.editorMaxUs = std::max(run.editorMaxUs, double(r.atUs - previousReplyUs));
            }
            run.unitLateUs += double(r.repliedUs - r.dueUs);
            previousReplyUs = r.repliedUs;
            ++run.exchanges;
        }
        run.chainUs = double(endUs - startUs);
        run.wireUs = double(wireBytes) * 10.0 * 1e6 / kBaud;
    }
    modal::ClearAnswers();
    return run;
}

void Report(benchmark::State& state, bool serial, bool paced = true)
{
    double chain = 0, wire = 0, late = 0, editor = 0, editorMax = 0;
    int exchanges = 0, runs = 0;
    for (auto _ : state) {
        const ChainRun run = RunChain(serial, paced);
        if (!run.ok) {
            state.SkipWithError("the loading chain did not end");
            return;
        }
        state.SetIterationTime(run.chainUs / 1e6);
        chain += run.chainUs;
        wire += run.wireUs;
        late += run.unitLateUs;
        editor += run.editorUs;
        editorMax = std::max(editorMax, run.editorMaxUs);
        exchanges = run.exchanges;
        ++runs;
    }
    state.counters["exchanges"] = exchanges;
    state.counters["chain_ms"] = chain / runs / 1000.0;
    // Reply written by the unit to the next request read by it: the editor's
    // turn-around with both ends' wake-ups; and how late the unit wrote.
    state.counters["turnaround_us"] = editor / runs / exchanges;
    state.counters["unit_late_us"] = late / runs / exchanges;
    state.counters["turnaround_max_ms"] = editorMax / 1000.0;
    if (serial && paced) {
        state.counters["wire_ms"] = wire / runs / 1000.0;
        state.counters["ratio_to_wire"] = chain / wire;
        // The simulated unit's own lateness (its thread woken late on a busy
        // machine) is no time of the editor's.
        state.counters["ratio_editor"] = (chain - late) / wire;
    } else {
        state.counters["us_per_exchange"] = chain / runs / exchanges;
    }
}

void BM_LoadingChainSerial115200(benchmark::State& state) { Report(state, true); }
void BM_LoadingChainLoopbackTcp(benchmark::State& state) { Report(state, false); }
// The same pty with the unit answering at once: the editor's own time per exchange.
void BM_LoadingChainSerialUnpaced(benchmark::State& state) { Report(state, true, false); }

BENCHMARK(BM_LoadingChainSerial115200)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingChainSerialUnpaced)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingChainLoopbackTcp)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
