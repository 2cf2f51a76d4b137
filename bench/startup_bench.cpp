// Start-up: the main window with every form built, shown and its first
// events handled, next to a bare QMainWindow built and shown the same way in
// the same run; and the resident memory once the editor has started.
// Run inside a private network namespace: the main window sends discovery.
#include "mainwindow/FMain.h"
#include "support/LoopbackOptions.h"
#include "support/SimHidBackend.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <benchmark/benchmark.h>

#include <memory>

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
    state.SetLabel("goal: under 150 MB");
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
    state.SetLabel("goal: under 500 ms and within 3 x the bare window");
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

} // namespace
