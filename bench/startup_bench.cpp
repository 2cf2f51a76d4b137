// Start-up: the editor as a whole program (process, application, platform,
// fonts, splash, every form, the shown main window) next to a bare main-window
// program started the same way in the same run; the main window alone inside a
// running application next to a bare QMainWindow; and the resident memory once
// the editor has started.
// Run inside a private network namespace: the main window sends discovery.
#include "mainwindow/FMain.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

TMainOptions BenchOptions()
{
    TMainOptions options = testsupport::LoopbackOptions();
    options.hid = std::make_shared<testsupport::SimHidBackend>();
    return options;
}

// Resident set size in MB, from the kernel's view of this process.
double ResidentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Runs first and once, before the other runs have grown the heap: the process's resident memory with the editor started and shown.
void BM_ResidentAfterStart(benchmark::State& state)
{
    auto window = std::make_unique<TfmMain>(nullptr, BenchOptions());
    window->show();
    QApplication::processEvents();
    for (auto _ : state)
        benchmark::DoNotOptimize(window.get());
    state.counters["resident_MB"] = ResidentMb();
    state.SetLabel("goal: under 80 MB");
}
BENCHMARK(BM_ResidentAfterStart)->Iterations(1);


void BM_StartMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<TfmMain>(nullptr, BenchOptions());
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    // The goal is on whole programs (BM_StartProgram); this is the window's share.
    state.SetLabel("main window only, in a running application");
}
BENCHMARK(BM_StartMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartBareMainWindow(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->setCentralWidget(new QWidget(window.get()));
        window->resize(1125, 728);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartBareMainWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// One run of a probe program: wall time in ms from start to its "shown" line
// (window shown, first events handled) and to its exit; negative when it did
// not start, crashed, hung or ended with an error.
struct ProbeRun {
    double shownMs = -1;
    double exitMs = -1;
};

ProbeRun RunProbe(const QString& program)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    ProbeRun run;
    double shownMs = -1;
    while (shownMs < 0 && process.waitForReadyRead(30000)) {
        while (shownMs < 0 && process.canReadLine()) {
            if (process.readLine().startsWith("shown"))
                shownMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        }
    }
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    const double exitMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (shownMs < 0 || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return run;
    run.shownMs = shownMs;
    run.exitMs = exitMs;
    return run;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Each iteration starts the editor probe and the bare probe once, alternating,
// so both see the same machine load; one untimed run of each first fills the
// disk cache. The goal is on the time to the shown window; the time to exit is
// shown beside it.
void BM_StartProgram(benchmark::State& state)
{
    const QString editor = QStringLiteral(TOLVEN_STARTUP_PROBE);
    const QString bare = QStringLiteral(TOLVEN_BARE_PROBE);
    if (RunProbe(editor).shownMs < 0 || RunProbe(bare).shownMs < 0) {
        state.SkipWithError("a probe program did not start and end cleanly");
        return;
    }
    std::vector<double> editorShown, editorExit, bareShown, bareExit;
    for (auto _ : state) {
        const ProbeRun e = RunProbe(editor);
        const ProbeRun b = RunProbe(bare);
        if (e.shownMs < 0 || b.shownMs < 0) {
            state.SkipWithError("a probe program did not start and end cleanly");
            return;
        }
        editorShown.push_back(e.shownMs);
        editorExit.push_back(e.exitMs);
        bareShown.push_back(b.shownMs);
        bareExit.push_back(b.exitMs);
    }
    const double editorMs = Median(editorShown);
    const double bareMs = Median(bareShown);
    state.counters["editor_ms"] = editorMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["ratio"] = bareMs > 0 ? editorMs / bareMs : 0;
    state.counters["editor_exit_ms"] = Median(editorExit);
    state.counters["bare_exit_ms"] = Median(bareExit);
    state.SetLabel("goal: under 500 ms and within 3 x the bare program");
}
BENCHMARK(BM_StartProgram)->Unit(benchmark::kMillisecond)->Iterations(9);

} // namespace
