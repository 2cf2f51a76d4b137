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
        // The Dante page's tables go here, before its compressor sub-page.
        DanteCompTable(),
    };
}

} // namespace layout
