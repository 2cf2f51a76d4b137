// Building every control of the window from the layout tables, as the window
// does once at start-up (the start-up of the whole window is measured with
// the window itself); and one look-up of a control by name, as every handler
// makes.
#include "mainwindow/layout/LayoutBuilder.h"
#include "platform/widgets/ControlRegistry.h"

#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_BuildAllControls(benchmark::State& state)
{
    int controls = 0;
    for (auto _ : state) {
        auto root = std::make_unique<QWidget>();
        root->resize(1125, 728);
        ControlRegistry registry;
        const QStringList faults = BuildMainWindowControls(root.get(), registry);
        benchmark::DoNotOptimize(faults.size());
        controls = registry.Count();
        state.PauseTiming();
        root.reset(); // the teardown is not part of the start-up
        state.ResumeTiming();
    }
    state.counters["controls"] = controls;
}
BENCHMARK(BM_BuildAllControls)->Unit(benchmark::kMillisecond);

void BM_RegistryLookup(benchmark::State& state)
{
    QWidget root;
    ControlRegistry registry;
    BuildMainWindowControls(&root, registry);
    const QString name = QStringLiteral("isGainBackupInC");
    for (auto _ : state)
        benchmark::DoNotOptimize(registry.FindObject(name));
}
BENCHMARK(BM_RegistryLookup);

} // namespace
