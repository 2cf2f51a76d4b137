// Laying the window out: one resize (every size rule and the delay rows, as
// each resize event of the window runs them) and one arrangement for the
// Dante card (page buttons and the Matrix page's rows).
#include "mainwindow/layout/LayoutBuilder.h"
#include "mainwindow/layout/WindowLayout.h"
#include "platform/widgets/ControlRegistry.h"

#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

struct Built {
    QWidget root;
    ControlRegistry registry;
    int extraHeight = 0;
    int dante = 1;
    WindowLayout layout{registry, extraHeight, dante};
    Built()
    {
        root.resize(1125, 728);
        BuildMainWindowControls(&root, registry);
    }
};

void BM_FormResize(benchmark::State& state)
{
    Built w;
    int step = 0;
    for (auto _ : state) {
        // A drag of the window's corner: a new size each time.
        ++step;
        w.layout.FormResize(QSize(1200 + step % 200, 800 + step % 150));
    }
}
BENCHMARK(BM_FormResize)->Unit(benchmark::kMicrosecond);

void BM_ArrangePanels(benchmark::State& state)
{
    Built w;
    for (auto _ : state) {
        w.dante = 1 - w.dante;
        w.layout.ArrangePanels();
    }
}
BENCHMARK(BM_ArrangePanels)->Unit(benchmark::kMicrosecond);

} // namespace
