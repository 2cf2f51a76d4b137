// The Matrix page: showing all 16 columns from the image with the routing
// picture repainted (goal under 5 ms), and clearing the whole matrix up to
// the last frame queued for the link (goal under 50 ms; the link paces the
// frames themselves).
#include "link/Lcmd.h"
#include "mainwindow/layout/LayoutBuilder.h"
#include "mainwindow/layout/PageDetails.h"
#include "mainwindow/matrix/MatrixCells.h"
#include "mainwindow/matrix/MatrixPage.h"
#include "model/Lunitcontrol.h"
#include "model/UnitControlHost.h"
#include "platform/UpdatingControls.h"
#include "platform/widgets/ControlRegistry.h"
#include "platform/widgets/UpDown.h"

#include <QWidget>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Frames the link would queue: packed, as the link packs them.
struct QueueHost : UnitControlHost {
    std::vector<ByteVector> queued;
    const UpdatingControls* updating = nullptr;
    void SendCmd(const LCmd& cmd, bool) override { queued.push_back(cmd.Pack()); }
    std::uint8_t GetUnitId() const override { return 1; }
    bool IsUpdatingControls() const override { return updating->IsSet(); }
    void MarkOverviewCurveDirty(int) override {}
};

struct Page {
    QWidget root;
    ControlRegistry registry;
    int extraHeight = 0;
    int dante = 1;
    UpdatingControls updating;
    QueueHost host;
    LUnitControl unit{&host};
    MatrixPage page{{registry, updating, dante, extraHeight, [this]() -> LUnitControl& { return unit; }, {}, {}}};
    QWidget* picture = nullptr;
    Page()
    {
        host.updating = &updating;
        root.resize(1125, 728);
        BuildMainWindowControls(&root, registry);
        layout::ApplyPageDetails(registry);
        page.Connect();
        picture = registry.Find<QWidget>(QStringLiteral("pbMatrix"));
        root.show();
        // Every output routed from several sources: lines to draw.
        for (int column = 0; column < 16; ++column)
            unit.SetMatrix(26 + column, 0x0300F0F0u | (1u << column));
        host.queued.clear();
    }
};

void BM_RefreshAllColumnsAndRouting(benchmark::State& state)
{
    Page p;
    for (auto _ : state) {
        {
            UpdatingGuard filling(p.updating);
            for (int column = 0; column < 16; ++column)
                p.page.RefreshMatrixButtons(column);
        }
        p.picture->repaint();
    }
}
BENCHMARK(BM_RefreshAllColumnsAndRouting)->Unit(benchmark::kMillisecond);

void BM_ClearOutputMatrix(benchmark::State& state)
{
    Page p;
    for (auto _ : state) {
        state.PauseTiming();
        // Routed and turned down again, so every cell changes.
        {
            UpdatingGuard filling(p.updating);
            for (int column = 0; column < 16; ++column) {
                p.unit.SetMatrix(26 + column, 0x0300F0F0u);
                for (int source = 0; source < 26; ++source)
                    if (auto* arrows = p.registry.Find<UpDown>(matrix::CellName("ud", source, column)))
                        arrows->SetPosition(-100);
            }
        }
        p.host.queued.clear();
        p.host.queued.reserve(432);
        state.ResumeTiming();
        p.page.ClearOutputMatrix();
        benchmark::DoNotOptimize(p.host.queued.back());
    }
    if (p.host.queued.size() != 432)
        state.SkipWithError("the clearing did not queue 432 frames");
}
BENCHMARK(BM_ClearOutputMatrix)->Unit(benchmark::kMillisecond);

} // namespace
