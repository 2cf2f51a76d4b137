#include "mainwindow/layout/MainLayoutTables.h"

namespace layout {

// The build order: a table's parents come from itself or an earlier table.
std::vector<std::span<const ControlFamily>> AllTables()
{
    return {
        TopBarTable(),
        BodyTable(),
        BottomBarTable(),
        ChannelGraphTable(),
        InputEditorTable(),
        OutputEditorTable(),
        GainPageTable(),
        GatePageTable(),
        CompPageTable(),
        DelayPageTable(),
        DanteCompTable(),
        // After the compressor sub-page, so InGain and the crossover graph
        // are in front at start.
        DantePageTable(),
        AuxPageTable(),
        EffectPageTable(),
        MatrixGridTable(),
        MatrixDiagramTable(),
    };
}

} // namespace layout
