/*
 * Holds the constant control tables for the window body and the bottom bar, and hands each out as
 * a read-only span through BodyTable and BottomBarTable. Each entry names its parent by base name,
 * and in both tables the parent entry comes before every entry that names it. The body lists the
 * main panel and its four background images first. It then lists the graph panels of every page,
 * followed by the parameter panels. The bottom bar lists its own panel first and then its
 * captions, read-outs and buttons from left to right.
 */
#include "mainwindow/layout/LayoutShorthand.h"

// The body: background pictures and the two panels of every page. Every page
// panel is built visible; the Gain page's come last, so they are in front at
// start, as the window opens on the Gain page.
namespace layout {

namespace {

// Space-separated page words for the rzgFft graph panels. Matrix is absent because its graph
// panel, rzgFftMatrix, is listed on its own with a shorter height.
constexpr const char* kFunctionGraphs = "Delay Gate Comp Dante Aux Eff";

// The four background images tile rzgMain. The left pair is 1082 wide at x 0, and the right pair
// is 35 wide at x 1077, so together they end at 1077 + 35 = 1112, the panel width, with a 5 px
// overlap. The upper row is 256 tall and the lower row starts at 256 and is 373 tall, which gives
// 629, the panel height. The function parameter panels come as two entries because Dante, Aux and
// Eff sit at x 16 with width 1080, while the others use x 20 with width 1072. The input and output
// parameter panels carry the same first tags as their editors, 0 and 26.
const ControlFamily kBody[] = {
    {.base = "rzgMain", .members = {}, .kind = K::Panel, .parent = nullptr, .tag = {},
     .geometry = {4, 46, 1112, 629}},
    {.base = "imLeftUpBase", .members = {}, .kind = K::Image, .parent = "rzgMain", .tag = {},
     .geometry = {0, 0, 1082, 256}},
    {.base = "imRightUpBase", .members = {}, .kind = K::Image, .parent = "rzgMain", .tag = {},
     .geometry = {1077, 0, 35, 256}},
    {.base = "imLeftDownBase", .members = {}, .kind = K::Image, .parent = "rzgMain", .tag = {},
     .geometry = {0, 256, 1082, 373}},
    {.base = "imRightDownBase", .members = {}, .kind = K::Image, .parent = "rzgMain", .tag = {},
     .geometry = {1077, 256, 35, 373}},

    // Graph panels.
    {.base = "rzgFftIn", .members = {.letters = kIn16}, .kind = K::Panel, .parent = "rzgMain", .tag = kInputTags,
     .geometry = {0, 0, kGraphWidth, kGraphHeight}},
    {.base = "rzgFftOut", .members = {.letters = kOut8}, .kind = K::Panel, .parent = "rzgMain", .tag = kOutputTags,
     .geometry = {0, 0, kGraphWidth, kGraphHeight}},
    {.base = "rzgFft", .members = {.words = kFunctionGraphs}, .kind = K::Panel, .parent = "rzgMain", .tag = {},
     .geometry = {0, 0, kGraphWidth, kGraphHeight}},
    // The block diagram's panel is lower: its sliding diagram shows below.
    {.base = "rzgFftMatrix", .members = {}, .kind = K::Panel, .parent = "rzgMain", .tag = {},
     .geometry = {0, 0, kGraphWidth, 262}},

    // Parameter panels: the input and output pages share one each.
    {.base = "rzgParamInA", .members = {}, .kind = K::Panel, .parent = "rzgMain", .tag = {.first = 0},
     .geometry = {20, kParamTop, 1072, kParamHeight}},
    {.base = "rzgParamOutA", .members = {}, .kind = K::Panel, .parent = "rzgMain", .tag = {.first = 26},
     .geometry = {20, kParamTop, 1072, kParamHeight}},
    {.base = "rzgParam", .members = {.words = "Delay Gate Comp Matrix"}, .kind = K::Panel, .parent = "rzgMain",
     .tag = {}, .geometry = {20, kParamTop, 1072, kParamHeight}},
    {.base = "rzgParam", .members = {.words = "Dante Aux Eff"}, .kind = K::Panel, .parent = "rzgMain", .tag = {},
     .geometry = {16, kParamTop, 1080, kParamHeight}},

    {.base = "rzgFftGain", .members = {}, .kind = K::Panel, .parent = "rzgMain", .tag = {},
     .geometry = {0, 0, kGraphWidth, kGraphHeight}},
    {.base = "rzgParamGain", .members = {}, .kind = K::Panel, .parent = "rzgMain", .tag = {},
     .geometry = {20, kParamTop, 1072, kParamHeight}},
};

// The bottom bar: preset, unit address and link state, the preset buttons
// and the DSP load.
const ControlFamily kBottom[] = {
    {.base = "rzgPreset", .members = {}, .kind = K::Panel, .parent = nullptr, .tag = {},
     .geometry = {10, 626, 1097, 44}},
    {.base = "lPreset", .members = {}, .kind = K::Label, .parent = "rzgPreset", .tag = {},
     .geometry = {10, 13, 52, 18}, .look = {.caption = "Preset"}},
    {.base = "lbPstNum", .members = {}, .kind = K::Label, .parent = "rzgPreset", .tag = {},
     .geometry = {64, 10, 40, 24}, .look = {.caption = "F00", .style = S::Value}},
    {.base = "lbPstName", .members = {}, .kind = K::Label, .parent = "rzgPreset", .tag = {},
     .geometry = {108, 10, 150, 24}, .look = {.style = S::Value}},
    {.base = "lAddress", .members = {}, .kind = K::Label, .parent = "rzgPreset", .tag = {},
     .geometry = {272, 13, 60, 18}, .look = {.caption = "Address"}},
    {.base = "lbShowIdNumber", .members = {}, .kind = K::Label, .parent = "rzgPreset", .tag = {},
     .geometry = {334, 10, 64, 24}, .look = {.style = S::Value}},
    {.base = "lbShowIp", .members = {}, .kind = K::Label, .parent = "rzgPreset", .tag = {},
     .geometry = {402, 10, 170, 24}, .look = {.caption = "Disconnected", .style = S::Value}},
    {.base = "lbStatus", .members = {}, .kind = K::Label, .parent = "rzgPreset", .tag = {},
     .geometry = {576, 13, 90, 18}},
    {.base = "bStore", .members = {}, .kind = K::BmpButton, .parent = "rzgPreset", .tag = {},
     .geometry = {668, 4, 160, 36}, .look = {.caption = "Store"}},
    {.base = "bRecall", .members = {}, .kind = K::BmpButton, .parent = "rzgPreset", .tag = {},
     .geometry = {832, 4, 160, 36}, .look = {.caption = "Recall"}},
    {.base = "lbDspMips", .members = {}, .kind = K::Label, .parent = "rzgPreset", .tag = {},
     .geometry = {996, 12, 96, 20}, .look = {.caption = "DSP : 0.0%", .style = S::Title, .centred = true}},
};

} // namespace

// The span covers every body entry in table order.
std::span<const ControlFamily> BodyTable()
{
    // The array converts to a span over all of its entries. The array has static storage, so the
    // span never dangles.
    return kBody;
}

// The span covers every bottom-bar entry, starting with rzgPreset.
std::span<const ControlFamily> BottomBarTable()
{
    // The span covers the whole static array, like BodyTable.
    return kBottom;
}

} // namespace layout
