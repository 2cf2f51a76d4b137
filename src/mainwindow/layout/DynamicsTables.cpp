/*
 * Builds the Gate page, the Comp page and the Dante compressor sub-page as three tables, returned
 * by GatePageTable, CompPageTable and DanteCompTable. Macros expand into runs of rows. METER gives
 * a meter's panel, header, level bar and nine scale labels, the labels being an inner dimension
 * over the scale words. GATE_GROUP and COMP_GROUP each give a label, a fader and a value box.
 * COMP_STRIPS gives a strip panel, its title and four groups. Each page calls METER twice: once
 * with null letters for the single large meter, named by the base alone, and once with a letter
 * set for the row of small ones, named base plus suffix.
 */
#include "mainwindow/layout/LayoutShorthand.h"

// The Gate page, the Comp page and the Dante compressor sub-page: a
// transfer-curve plot with its title and large meter, a row of small meters,
// and the strips of four faders below.
namespace layout {

namespace {

// Scale of the meters, k = 1-9 from the top.
constexpr const char* kCompScale = "Limit Clip 12 5 0 N5 N15 N30 N60";
// Inner words for the Gate meters' nine scale labels; each word becomes part of a label name
// through "lb%2" Name "%1". For the large Gate meter, whose suffix is empty, word 6 ("N20") gives
// the name "lbN20GateIn". This list must keep nine words, in the same order as kGateMarks and
// kGateTops, because the lambdas index all three with the same k.
constexpr const char* kGateScale = "Clip 12 5 0 N5 N15 N20 N30 N60";
// Tops of the scale labels in the large Comp meters, indexed by the inner member k in the METER
// lambda. k = 0, at 32, lies inside the limit lamp's span of 30-52, and the other marks follow
// down the bar, which starts at 54. The array needs one entry per scale word, since k runs over
// all nine.
constexpr int kCompLargeTops[] = {32, 56, 79, 102, 124, 149, 172, 195, 219};
// The same tops for the small Comp meters, about 3 px lower to follow their bar at 55 and their
// lamp at 31.
constexpr int kCompSmallTops[] = {35, 58, 81, 105, 128, 151, 175, 198, 222};
// Tops of the Gate scale labels, shared by the large and small Gate meters because both have their
// bar at 32, 208 px tall.
constexpr int kGateTops[] = {36, 59, 82, 105, 129, 152, 175, 198, 222};

// Captions of the Comp scale labels, index for index with kCompScale, so the name word "N5" pairs
// with the caption "-5".
constexpr const char* kCompMarks[] = {"Limit", "Clip", "12", "5", "0", "-5", "-15", "-30", "-60"};
// Captions of the Gate scale labels, paired the same way with kGateScale.
constexpr const char* kGateMarks[] = {"Clip", "12", "5", "0", "-5", "-15", "-20", "-30", "-60"};

// A meter: the panel at x, its header, the bar, the compressors' limit lamp
// and the scale. Scale labels are named "lb" + mark + the meter's name.
#define METER(Name, Parent, Letters, X, StepX, Width, Header, Segments, BarTop, BarHeight, Marks, Scale, Tops, Tags) \
    {.base = "plLevel" Name, .members = {.letters = Letters}, .kind = K::Panel, .parent = Parent, .tag = Tags,        \
     .geometry = {X, 22, Width, 247, StepX, 0}},                                                                     \
    {.base = "lbHead" Name, .members = {.letters = Letters}, .kind = K::Label, .parent = "plLevel" Name "%1",         \
     .tag = Tags, .geometry = {0, 4, Width, 16}, .look = {.caption = Header, .style = S::Small}},                   \
    {.base = "pbLevel" Name, .members = {.letters = Letters}, .kind = K::LevelBar, .parent = "plLevel" Name "%1",    \
     .tag = Tags, .geometry = {5, BarTop, 12, BarHeight}, .look = {.max = Segments}},                                \
    {.base = "lb%2" Name "%1", .members = {.letters = Letters}, .kind = K::Label, .parent = "plLevel" Name "%1",     \
     .tag = Tags, .geometry = {.of = [](int, int k) { return QRect(19, Tops[k], Width - 20, 12); }},                \
     .look = {.style = S::Small, .captionOf = [](int, int k) { return Marks[k]; }}, .inner = {.words = Scale}}

// The large Gate meter sits at x 304 with Tag 0. The sixteen small ones sit at 355 + 45i, 42 px
// wide, so the last ends at 355 + 675 + 42 = 1072. plGateSliderInput is 16 * 124 = 1984 px wide,
// while plGateBlock's 992 px fits eight 124 px strips. GATE_GROUP places the label at (X, Y), the
// fader at (X + 14, Y + 16) and the value box at (X + 4, Y + 84). For Hold (X 4, Y 148), the box
// spans 232-256 of the 273 px strip. Release starts at its minimum, 9.
const ControlFamily kGate[] = {
    {.base = "lbGateName", .members = {}, .kind = K::Label, .parent = "rzgFftGate", .tag = {},
     .geometry = {10, 3, 236, 18}, .look = {.caption = "In 1 Gate", .style = S::Title}},
    {.base = "ipGate", .members = {}, .kind = K::XYPlot, .parent = "rzgFftGate", .tag = {},
     .geometry = {10, 24, 288, 230}},
    METER("GateIn", "rzgFftGate", nullptr, 304, 0, 44, "In1", 9, 32, 208, kGateMarks, kGateScale, kGateTops, {.first = 0}),
    METER("GateIn", "rzgFftGate", kIn16, 355, 45, 42, "In%n", 9, 32, 208, kGateMarks, kGateScale, kGateTops, kInputTags),

    {.base = "plGateBlock", .members = {}, .kind = K::Panel, .parent = "rzgParamGate", .tag = {},
     .geometry = {4, 4, 992, 274}},
    {.base = "plGateSliderInput", .members = {}, .kind = K::Panel, .parent = "plGateBlock", .tag = {},
     .geometry = {0, 0, 16 * 124, 274}},
    {.base = "rzgGateIn", .members = {.letters = kIn16}, .kind = K::Panel, .parent = "plGateSliderInput",
     .tag = kInputTags, .geometry = {1, 0, 122, 273, 124, 0}},
    {.base = "lbGateIn", .members = {.letters = kIn16}, .kind = K::Label, .parent = "rzgGateIn%1", .tag = kInputTags,
     .geometry = {0, 1, 122, 18}, .look = {.caption = "In%n", .style = S::Title}},
    // Threshold top left, attack top right, hold bottom left, release bottom right.
#define GATE_GROUP(Param, X, Y, Caption, Min, Max, Start, Text)                                                     \
    {.base = "lbGate" Param "In", .members = {.letters = kIn16}, .kind = K::Label, .parent = "rzgGateIn%1",        \
     .tag = kInputTags, .geometry = {X, Y, 55, 14}, .look = {.caption = Caption, .style = S::Small}},              \
    {.base = "isGate" Param "In", .members = {.letters = kIn16}, .kind = K::TrackBar, .parent = "rzgGateIn%1",     \
     .tag = kInputTags, .geometry = {X + 14, Y + 16, 27, 64}, .look = {.min = Min, .max = Max, .position = Start}}, \
    {.base = "cvdGate" Param "In", .members = {.letters = kIn16}, .kind = K::ValueBox, .parent = "rzgGateIn%1",    \
     .tag = kInputTags, .geometry = {X + 4, Y + 84, 46, 24}, .look = {.caption = Text, .style = S::Value}}
    GATE_GROUP("Threshold", 4, 22, "ThresH", -180, 0, 0, "+0.0"),
    GATE_GROUP("Attack", 63, 22, "Attack", 0, 998, 0, "1ms"),
    GATE_GROUP("Hold", 4, 148, "Hold", 0, 998, 0, "1ms"),
    GATE_GROUP("Release", 63, 148, "Release", 9, 2999, 9, "10ms"),
#undef GATE_GROUP
    {.base = "lbGateSelect", .members = {}, .kind = K::Label, .parent = "rzgParamGate", .tag = {},
     .geometry = {1000, 8, 68, 18}, .look = {.caption = "Select", .style = S::Title}},
    {.base = "rzbGateSelAH", .members = {}, .kind = K::BmpButton, .parent = "rzgParamGate", .tag = {.first = 0},
     .geometry = {1000, 30, 68, 26}, .look = {.caption = "1 ~ 8 ", .group = 1, .down = true}},
    {.base = "rzbGateSelIP", .members = {}, .kind = K::BmpButton, .parent = "rzgParamGate", .tag = {.first = 1},
     .geometry = {1000, 60, 68, 26}, .look = {.caption = " 9 ~ 16", .group = 1}},
};

// Compressor strip: threshold top left, attack top right, ratio bottom left, release bottom right.
#define COMP_GROUP(Param, Letters, Parent, Tags, X, Y, Caption, Min, Max, Start, Text)                              \
    {.base = "lbComp" Param "Out", .members = {.letters = Letters}, .kind = K::Label, .parent = Parent,           \
     .tag = Tags, .geometry = {X, Y, 55, 14}, .look = {.caption = Caption, .style = S::Small}},                   \
    {.base = "isComp" Param "Out", .members = {.letters = Letters}, .kind = K::TrackBar, .parent = Parent,        \
     .tag = Tags, .geometry = {X + 14, Y + 16, 27, 64}, .look = {.min = Min, .max = Max, .position = Start}},     \
    {.base = "cvdComp" Param "Out", .members = {.letters = Letters}, .kind = K::ValueBox, .parent = Parent,       \
     .tag = Tags, .geometry = {X + 4, Y + 84, 46, 24}, .look = {.caption = Text, .style = S::Value}}

// Expands to one strip panel per letter, 124 px wide at the given pitch, with its title and four
// groups at X 4 and 65. The Comp page uses pitch 128 from x 26, so strip 7 spans 922-1046. The
// Dante sub-page uses pitch 123 from x 2, so neighbouring strips overlap by 1 px and strip 7 ends
// at 987 of 990. Release's minimum and start position are both ReleaseMin, so each release fader
// starts at its minimum with ReleaseText in its box.
#define COMP_STRIPS(Letters, Parent, Tags, Left, Pitch, ReleaseMin, ReleaseText, Caption)                                   \
    {.base = "rzgCompOut", .members = {.letters = Letters}, .kind = K::Panel, .parent = Parent, .tag = Tags,      \
     .geometry = {Left, 2, 124, 273, Pitch, 0}},                                                                  \
    {.base = "lbCompOut", .members = {.letters = Letters}, .kind = K::Label, .parent = "rzgCompOut%1",            \
     .tag = Tags, .geometry = {0, 1, 124, 18}, .look = {.caption = Caption, .style = S::Title}},                    \
    COMP_GROUP("Threshold", Letters, "rzgCompOut%1", Tags, 4, 22, "ThresH", -180, 40, 0, "+0.0"),                \
    COMP_GROUP("Attack", Letters, "rzgCompOut%1", Tags, 65, 22, "Attack", 0, 998, 0, "1ms"),                     \
    COMP_GROUP("Ratio", Letters, "rzgCompOut%1", Tags, 4, 148, "Ratio", 0, 15, 0, "1:1.0"),                      \
    COMP_GROUP("Release", Letters, "rzgCompOut%1", Tags, 65, 148, "Release", ReleaseMin, 2999, ReleaseMin,        \
               ReleaseText)

// The limit lamp rows follow their METER rows because their parents are the panels those rows
// build: plLevelCompOut for the large meter, and plLevelCompOut plus suffix for each small one. A
// max of 1 makes each lamp a single segment, sitting above the 8-segment bar. The Comp meters use
// 8 segments against the Gate's 9, with the top scale mark beside the lamp.
const ControlFamily kComp[] = {
    {.base = "lbCompName", .members = {}, .kind = K::Label, .parent = "rzgFftComp", .tag = {},
     .geometry = {10, 3, 538, 18}, .look = {.caption = "Out 1 Compressor", .style = S::Title}},
    {.base = "ipComp", .members = {}, .kind = K::XYPlot, .parent = "rzgFftComp", .tag = {},
     .geometry = {10, 24, 587, 230}},
    METER("CompOut", "rzgFftComp", nullptr, 604, 0, 50, "Out1", 8, 54, 185, kCompMarks, kCompScale, kCompLargeTops,
          {.first = 26}),
    {.base = "pbLimitCompOut", .members = {}, .kind = K::LevelBar, .parent = "plLevelCompOut", .tag = {.first = 26},
     .geometry = {5, 30, 12, 22}, .look = {.max = 1}},
    METER("CompOut", "rzgFftComp", kOut8, 659, 53, 50, "Out%n", 8, 55, 185, kCompMarks, kCompScale, kCompSmallTops,
          kOutputTags),
    {.base = "pbLimitCompOut", .members = {.letters = kOut8}, .kind = K::LevelBar, .parent = "plLevelCompOut%1",
     .tag = kOutputTags, .geometry = {5, 31, 12, 22}, .look = {.max = 1}},
    COMP_STRIPS(kOut8, "rzgParamComp", kOutputTags, 26, 128, 10, "11ms", "Out%n"),
};

// The Dante page's compressor sub-page. Its two panels come first: the Dante
// page table builds the other sub-pages and the selector around them.
const ControlFamily kDanteComp[] = {
    {.base = "rzgFftDanteComp", .members = {}, .kind = K::Panel, .parent = "rzgFftDante", .tag = {},
     .geometry = {0, 0, kGraphWidth, 282}},
    {.base = "rzgDanteComp", .members = {}, .kind = K::Panel, .parent = "rzgParamDante", .tag = {},
     .geometry = {4, 6, 990, kParamHeight - 6}},
    {.base = "lbDanteCompName", .members = {}, .kind = K::Label, .parent = "rzgFftDanteComp", .tag = {},
     .geometry = {10, 3, 538, 18}, .look = {.caption = "Dante 1 Compressor", .style = S::Title}},
    {.base = "ipDanteComp", .members = {}, .kind = K::XYPlot, .parent = "rzgFftDanteComp", .tag = {},
     .geometry = {10, 24, 587, 230}},
    METER("DanteCompOut", "rzgFftDanteComp", nullptr, 604, 0, 50, "Dante1", 8, 54, 185, kCompMarks, kCompScale,
          kCompLargeTops, {.first = 34}),
    {.base = "pbLimitDanteCompOut", .members = {}, .kind = K::LevelBar, .parent = "plLevelDanteCompOut",
     .tag = {.first = 34}, .geometry = {5, 30, 12, 22}, .look = {.max = 1}},
    METER("CompOut", "rzgFftDanteComp", kDanteOut8, 659, 53, 50, "Dante%n", 8, 55, 185, kCompMarks, kCompScale,
          kCompSmallTops, kDanteOutputTags),
    {.base = "pbLimitCompOut", .members = {.letters = kDanteOut8}, .kind = K::LevelBar,
     .parent = "plLevelCompOut%1", .tag = kDanteOutputTags, .geometry = {5, 31, 12, 22}, .look = {.max = 1}},
    COMP_STRIPS(kDanteOut8, "rzgDanteComp", kDanteOutputTags, 2, 123, 9, "10ms", "Dante %n"),
};

#undef METER
#undef COMP_STRIPS
#undef COMP_GROUP

} // namespace

// Returns the Gate table as a span over the static array.
std::span<const ControlFamily> GatePageTable()
{
    return kGate;
}

// Returns the Comp table as a span over the static array.
std::span<const ControlFamily> CompPageTable()
{
    return kComp;
}

// Returns the Dante compressor rows, whose first two rows build rzgFftDanteComp and rzgDanteComp.
// The Dante page table does not build these two panels, but its later rows rely on them lying
// behind its own sub-page panels.
std::span<const ControlFamily> DanteCompTable()
{
    return kDanteComp;
}

} // namespace layout
