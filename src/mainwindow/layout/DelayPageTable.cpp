/*
 * Lists the Delay page's rows for DelayPageTable to hand to the builder. The rows cover the graph
 * region's title labels and eight speaker rows, then the parameter region's eight fader strips and
 * the unit selector. Each speaker row's panel row comes before the rows that use it as parent.
 */
#include "mainwindow/layout/LayoutShorthand.h"

// The Delay page: one speaker row per output above (its track, the speaker
// picture and the delay time), the delay faders and the unit buttons below.
// The Dante outputs' rows are the Dante page's delay sub-page.
namespace layout {

namespace {

// Vertical pitch of the eight speaker rows, given as stepY, the sixth positional GeometryRule
// field, with stepX 0. Row i of lbDelayLineOut sits at 2 + 28i, so row 7 spans 198-224 inside the
// 234 px plFftDelayOutAH. The 30 px speaker pictures are taller than the pitch and overlap the
// next row by 2 px.
constexpr int kRowPitch = 28;
// Horizontal pitch of the output faders, given as stepX with stepY 0. Fader i sits at x = 39 +
// 112i, so fader 7 ends at 39 + 784 + 40 = 863, and value box 7 at 14 + 784 + 90 = 888, both
// inside the 920 px rzpDelayOut.
constexpr int kFaderPitch = 112;

// The positional geometry initialisers fill GeometryRule in field order: left, top, width, height,
// stepX, stepY. Rows with empty members and tag give a single control named by the base alone,
// with Tag 0. lbFftDelayIn and lbFftDelayOut share one rect, and only the second starts visible.
// The three unit buttons share group 1, stand 30 px apart with Tags 0-2, and "ms" starts down.
const ControlFamily kTable[] = {
    {.base = "lbFftDelayIn", .members = {}, .kind = K::Label, .parent = "rzgFftDelay", .tag = {},
     .geometry = {12, 3, 520, 18}, .look = {.caption = "Input Delay", .hidden = true, .style = S::Title}},
    {.base = "lbFftDelayOut", .members = {}, .kind = K::Label, .parent = "rzgFftDelay", .tag = {},
     .geometry = {12, 3, 1055, 18}, .look = {.caption = "Output Delay", .style = S::Title}},
    {.base = "plFftDelayOutAH", .members = {}, .kind = K::Panel, .parent = "rzgFftDelay", .tag = {},
     .geometry = {12, 24, 1055, 234}},
    {.base = "lbDelayShowOut", .members = {.letters = kOut8}, .kind = K::Label, .parent = "plFftDelayOutAH",
     .tag = kOutputTags, .geometry = {2, 8, 36, 16, 0, kRowPitch}, .look = {.caption = "Out%n", .style = S::Small}},
    {.base = "lbDelayLineOut", .members = {.letters = kOut8}, .kind = K::Label, .parent = "plFftDelayOutAH",
     .tag = kOutputTags, .geometry = {40, 2, 1006, 26, 0, kRowPitch}, .look = {.style = S::Dark}},
    {.base = "imDelayOut", .members = {.letters = kOut8}, .kind = K::Image, .parent = "plFftDelayOutAH",
     .tag = kOutputTags, .geometry = {40, 3, 30, 30, 0, kRowPitch}, .look = {.picture = "speaker"}},
    {.base = "lbFftDelayTimeOut", .members = {.letters = kOut8}, .kind = K::Label, .parent = "plFftDelayOutAH",
     .tag = kOutputTags, .geometry = {70, 10, 70, 16, 0, kRowPitch}, .look = {.caption = "0.00ms", .style = S::Small}},

    {.base = "rzpDelayOut", .members = {}, .kind = K::Panel, .parent = "rzgParamDelay", .tag = {},
     .geometry = {4, 4, 920, 274}},
    {.base = "lbDelayOutput", .members = {}, .kind = K::Label, .parent = "rzpDelayOut", .tag = {},
     .geometry = {6, 1, 200, 16}, .look = {.caption = "Output", .style = S::Title}},
    {.base = "lbDelayOut", .members = {.letters = kOut8}, .kind = K::Label, .parent = "rzpDelayOut",
     .tag = kOutputTags, .geometry = {14, 22, 90, 16, kFaderPitch, 0}, .look = {.caption = "Out%n"}},
    {.base = "isDelayOut", .members = {.letters = kOut8}, .kind = K::TrackBar, .parent = "rzpDelayOut",
     .tag = kOutputTags, .geometry = {39, 40, 40, 180, kFaderPitch, 0},
     .look = {.min = 0, .max = 32640, .position = 0, .pageSize = 6}},
    {.base = "cvdDelayOut", .members = {.letters = kOut8}, .kind = K::ValueBox, .parent = "rzpDelayOut",
     .tag = kOutputTags, .geometry = {14, 226, 90, 24, kFaderPitch, 0},
     .look = {.caption = "0.000 ms", .style = S::Value}},

    // Nothing is chosen here while the input delay stays hidden.
    {.base = "lbDelaySelect", .members = {}, .kind = K::Label, .parent = "rzgParamDelay", .tag = {},
     .geometry = {944, 8, 110, 18}, .look = {.caption = "Select", .hidden = true, .style = S::Title}},
    {.base = "lbDelayUnit", .members = {}, .kind = K::Label, .parent = "rzgParamDelay", .tag = {},
     .geometry = {944, 30, 110, 18}, .look = {.caption = "Unit", .style = S::Title}},
    {.base = "rzbUnit0", .members = {}, .kind = K::BmpButton, .parent = "rzgParamDelay", .tag = {.first = 0},
     .geometry = {944, 52, 110, 26}, .look = {.caption = "ms", .group = 1, .down = true}},
    {.base = "rzbUnit1", .members = {}, .kind = K::BmpButton, .parent = "rzgParamDelay", .tag = {.first = 1},
     .geometry = {944, 82, 110, 26}, .look = {.caption = "m", .group = 1}},
    {.base = "rzbUnit2", .members = {}, .kind = K::BmpButton, .parent = "rzgParamDelay", .tag = {.first = 2},
     .geometry = {944, 112, 110, 26}, .look = {.caption = "ft", .group = 1}},
};

} // namespace

// Returns the Delay table as a span over the static array.
std::span<const ControlFamily> DelayPageTable()
{
    return kTable;
}

} // namespace layout
