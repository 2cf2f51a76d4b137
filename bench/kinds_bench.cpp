// Making the window's controls: one of each console kind per round, under one
// parent, as the layout builder makes ~4,000 of them at start-up. Reported per
// control; at the start-up goal of 500 ms the whole window leaves each control
// well under 100 us.
#include "platform/widgets/BmpButton.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Led.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/PowerButton.h"
#include "platform/widgets/Shape.h"
#include "platform/widgets/TrackBar.h"
#include "platform/widgets/UpDown.h"
#include "platform/widgets/ValueBox.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

template <class T>
void BM_MakeControl(benchmark::State& state)
{
    constexpr int kPerRound = 200;
    for (auto _ : state) {
        QWidget parent;
        for (int i = 0; i < kPerRound; ++i) {
            auto* c = new T(&parent);
            c->setObjectName(QStringLiteral("control%1").arg(i));
            c->setGeometry(i % 40, i / 40, 40, 20);
        }
        benchmark::DoNotOptimize(parent.children().size());
    }
    state.SetItemsProcessed(state.iterations() * kPerRound);
}
BENCHMARK_TEMPLATE(BM_MakeControl, TrackBar);
BENCHMARK_TEMPLATE(BM_MakeControl, ValueBox);
BENCHMARK_TEMPLATE(BM_MakeControl, BmpButton);
BENCHMARK_TEMPLATE(BM_MakeControl, PowerButton);
BENCHMARK_TEMPLATE(BM_MakeControl, ComboBox);
BENCHMARK_TEMPLATE(BM_MakeControl, UpDown);
BENCHMARK_TEMPLATE(BM_MakeControl, Label);
BENCHMARK_TEMPLATE(BM_MakeControl, Led);
BENCHMARK_TEMPLATE(BM_MakeControl, Panel);
BENCHMARK_TEMPLATE(BM_MakeControl, Shape);

} // namespace
