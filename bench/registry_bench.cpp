// A handler's control look-up by name among the main window's ~4,000 named
// controls. Goal: under 100 ns, so a meter reply that finds a few hundred
// bars by name spends well under a tenth of a millisecond on look-ups.
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/TrackBar.h"

#include <QWidget>
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr const char* kLetters = "ABCDEFGHIJKLMNOPQRSTUVWX";

// Names shaped like the window's: a family base and a channel letter, plus
// numbered members for the matrix grid.
struct Form {
    Form()
    {
        const char* bases[] = {"isGainBackupIn", "cvdGainBackupIn", "rzbPhaseBackupIn", "rzbMuteBackupIn", "pbLevelBackupIn",
                               "isThresholdGateIn", "cvdThresholdGateIn", "isAttackCompOut", "cvdAttackCompOut", "lbMatrixIn",
                               "spMatrixIn", "vrbShowAIn", "vrbShowBIn", "vrbShowCIn", "vrbShowDIn", "lbFftChannelIn"};
        for (const char* base : bases) {
            for (int i = 0; i < 24; ++i) {
                QObject* o = QString(base).startsWith("is") ? new TrackBar(&widgets) : new QObject(&plain);
                o->setObjectName(QString(base) + QChar(kLetters[i]));
                registry.Add(o);
            }
        }
        // The matrix grid fills the rest: on/off, gain box and up-down per cross-point.
        for (int n = 0; registry.Count() < 4000; ++n) {
            auto* o = new QObject(&plain);
            o->setObjectName(QStringLiteral("vrbMatrix%1_%2").arg(n / 26).arg(n % 26));
            registry.Add(o);
        }
        for (int i = 0; i < 16; ++i)
            faderNames.push_back(QStringLiteral("isGainBackupIn") + QChar(kLetters[i]));
    }

    QWidget widgets;
    QObject plain;
    ControlRegistry registry;
    std::vector<QString> faderNames;
};

// Never freed: its widgets must not be destroyed after the application.
Form& form()
{
    static Form* f = new Form;
    return *f;
}

// The name already built, as a loop over prepared names does.
void BM_RegistryFind(benchmark::State& state)
{
    Form& f = form();
    std::size_t i = 0;
    for (auto _ : state) {
        TrackBar* t = f.registry.Find<TrackBar>(f.faderNames[i++ & 15]);
        benchmark::DoNotOptimize(t);
    }
    state.counters["controls"] = f.registry.Count();
}
BENCHMARK(BM_RegistryFind);

// Base name plus channel letter composed in the handler, as most handlers do.
void BM_RegistryFindComposedName(benchmark::State& state)
{
    Form& f = form();
    int i = 0;
    for (auto _ : state) {
        TrackBar* t = f.registry.Find<TrackBar>(QStringLiteral("isGainBackupIn") + QChar(kLetters[i++ & 15]));
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_RegistryFindComposedName);

// A name the form lacks: the handler's early return.
void BM_RegistryMiss(benchmark::State& state)
{
    Form& f = form();
    const QString missing = QStringLiteral("isGainBackupInZ");
    for (auto _ : state)
        benchmark::DoNotOptimize(f.registry.FindObject(missing));
}
BENCHMARK(BM_RegistryMiss);

} // namespace
