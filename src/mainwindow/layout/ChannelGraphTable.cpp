/*
 * Describes the graph panels of the input and output pages as one constant table, returned as a
 * span by ChannelGraphTable. Each entry stands for a family of controls, one per letter of kIn16
 * or kOut8, whose parent is that page's rzgFftIn or rzgFftOut panel. The compare toggles form a
 * second dimension, with one toggle per other channel inside each page's rzgFftShowCh panel. Input
 * and output rows use the same x positions and differ only in names, letters, tags and the width
 * of the toggle panel.
 */
#include "mainwindow/layout/LayoutShorthand.h"

// The graph panels of the 16 input and 8 output pages: the response plot,
// its captions, the compare toggles and the EQ buttons, in one row across
// the top of the panel.
namespace layout {

namespace {

// Compare toggle of source j on page i, 25 px apart; a page has none for
// itself, so the others close up.
constexpr GeometryRule kCompareToggles{.of = [](int i, int j) { return QRect(2 + 25 * (j < i ? j : j - 1), 3, 25, 14); }};

// Across the top row, the caption spans 52..112 and the parameter key 116..392. The toggle panel
// starts at 400, followed by EQ Bypass at 782..854, EQ Reset at 857..931, SHOW ALL EQ at
// 934..1015, Mag at 1015..1055 and Phase at 1055..1109. On input page i = 2, kCompareToggles puts
// j = 1 at x 27 and j = 3 at 2 + 25 * 2 = 52, closing the gap. The fifteenth toggle starts at 2 +
// 25 * 14 = 352 and ends at 377, inside the 380-wide panel. The seven output toggles end at 177,
// inside 180. Only Mag starts down.
const ControlFamily kTable[] = {
    // Inputs A-P.
    {.base = "fftDrawIn", .members = {.letters = kIn16}, .kind = K::ResponsePlot, .parent = "rzgFftIn%1",
     .tag = kInputTags, .geometry = {12, 22, 1070, 255}},
    {.base = "lbFftChannelIn", .members = {.letters = kIn16}, .kind = K::Label, .parent = "rzgFftIn%1",
     .tag = kInputTags, .geometry = {52, 2, 60, 18}, .look = {.caption = "In%n", .style = S::Title}},
    {.base = "lbFftParamIn", .members = {.letters = kIn16}, .kind = K::Label, .parent = "rzgFftIn%1",
     .tag = kInputTags, .geometry = {116, 3, 276, 16}, .look = {.caption = kParamKeyText, .style = S::Small}},
    {.base = "rzgFftShowChIn", .members = {.letters = kIn16}, .kind = K::Panel, .parent = "rzgFftIn%1",
     .tag = kInputTags, .geometry = {400, 1, 380, 20}},
    {.base = "vrbShow%2In%1", .members = {.letters = kIn16}, .kind = K::PowerButton, .parent = "rzgFftShowChIn%1",
     .tag = {.innerStep = 1}, .geometry = kCompareToggles, .look = {.caption = "%m", .style = S::Small},
     .inner = {.letters = kIn16}, .skipSame = true},
    {.base = "vrbEqBypassIn", .members = {.letters = kIn16}, .kind = K::DemoButton, .parent = "rzgFftIn%1",
     .tag = kInputTags, .geometry = {782, 1, 72, 20}, .look = {.caption = "EQ Bypass", .style = S::Small}},
    {.base = "vrbEqResetIn", .members = {.letters = kIn16}, .kind = K::DemoButton, .parent = "rzgFftIn%1",
     .tag = kInputTags, .geometry = {857, 1, 74, 20}, .look = {.caption = "EQ Reset", .style = S::Small}},
    {.base = "vrbEqShowAllIn", .members = {.letters = kIn16}, .kind = K::PowerButton, .parent = "rzgFftIn%1",
     .tag = kInputTags, .geometry = {934, 1, 81, 20}, .look = {.caption = "SHOW ALL EQ", .style = S::Small}},
    {.base = "rbShowGainIn", .members = {.letters = kIn16}, .kind = K::RadioButton, .parent = "rzgFftIn%1",
     .tag = kInputTags, .geometry = {1015, 2, 40, 18}, .look = {.caption = "Mag", .down = true, .style = S::Small}},
    {.base = "rbShowPhaseIn", .members = {.letters = kIn16}, .kind = K::RadioButton, .parent = "rzgFftIn%1",
     .tag = kInputTags, .geometry = {1055, 2, 54, 18}, .look = {.caption = "Phase", .style = S::Small}},

    // Outputs A-H.
    {.base = "fftDrawOut", .members = {.letters = kOut8}, .kind = K::ResponsePlot, .parent = "rzgFftOut%1",
     .tag = kOutputTags, .geometry = {12, 22, 1070, 255}},
    {.base = "lbFftChannelOut", .members = {.letters = kOut8}, .kind = K::Label, .parent = "rzgFftOut%1",
     .tag = kOutputTags, .geometry = {52, 2, 60, 18}, .look = {.caption = "Out%n", .style = S::Title}},
    {.base = "lbFftParamOut", .members = {.letters = kOut8}, .kind = K::Label, .parent = "rzgFftOut%1",
     .tag = kOutputTags, .geometry = {116, 3, 276, 16}, .look = {.caption = kParamKeyText, .style = S::Small}},
    {.base = "rzgFftShowChOut", .members = {.letters = kOut8}, .kind = K::Panel, .parent = "rzgFftOut%1",
     .tag = kOutputTags, .geometry = {400, 1, 180, 20}},
    {.base = "vrbShow%2Out%1", .members = {.letters = kOut8}, .kind = K::PowerButton,
     .parent = "rzgFftShowChOut%1", .tag = {.first = 26, .innerStep = 1}, .geometry = kCompareToggles,
     .look = {.caption = "%m", .style = S::Small}, .inner = {.letters = kOut8}, .skipSame = true},
    {.base = "vrbEqBypassOut", .members = {.letters = kOut8}, .kind = K::DemoButton, .parent = "rzgFftOut%1",
     .tag = kOutputTags, .geometry = {782, 1, 72, 20}, .look = {.caption = "EQ Bypass", .style = S::Small}},
    {.base = "vrbEqResetOut", .members = {.letters = kOut8}, .kind = K::DemoButton, .parent = "rzgFftOut%1",
     .tag = kOutputTags, .geometry = {857, 1, 74, 20}, .look = {.caption = "EQ Reset", .style = S::Small}},
    {.base = "vrbEqShowAllOut", .members = {.letters = kOut8}, .kind = K::PowerButton, .parent = "rzgFftOut%1",
     .tag = kOutputTags, .geometry = {934, 1, 81, 20}, .look = {.caption = "SHOW ALL EQ", .style = S::Small}},
    {.base = "rbShowGainOut", .members = {.letters = kOut8}, .kind = K::RadioButton, .parent = "rzgFftOut%1",
     .tag = kOutputTags, .geometry = {1015, 2, 40, 18}, .look = {.caption = "Mag", .down = true, .style = S::Small}},
    {.base = "rbShowPhaseOut", .members = {.letters = kOut8}, .kind = K::RadioButton, .parent = "rzgFftOut%1",
     .tag = kOutputTags, .geometry = {1055, 2, 54, 18}, .look = {.caption = "Phase", .style = S::Small}},
};

} // namespace

// A span over every graph entry, inputs first and then outputs.
std::span<const ControlFamily> ChannelGraphTable()
{
    // The static array converts to a span over all its entries.
    return kTable;
}

} // namespace layout
