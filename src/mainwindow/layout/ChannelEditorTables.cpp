/*
 * Lists the controls of one input editor and one output editor as constant tables, returned by
 * InputEditorTable and OutputEditorTable. Macros stamp out the EQ band editor, cut-filter columns
 * and gain column for each editor. Each macro takes a name suffix (InA or OutA), a first tag and
 * button group numbers. Names and parent names are built by joining string literals, so "isEq"
 * "Freq" "InA" becomes isEqFreqInA. Controls nest through these names: rzgParamInA holds
 * rzpPeqInA, which holds peqPeqInA and its band buttons.
 */
#include "mainwindow/layout/LayoutShorthand.h"

// The shared channel editors of the input and output pages, in columns from
// left to right: the EQ band editor with its side faders, the cut filters,
// (inputs) the microphone preamplifier and FBQ, then gain, polarity and mute.
namespace layout {

namespace {

// Five band letters, one band button for each. EQ_EDITOR gives the band editor a max of 5, and
// ApplyLook passes that on as its channel number. Within the band editor, the side fader columns
// Freq, Q and Gain sit at x 476, 526 and 576, each 48 wide. The last one ends at 624, inside the
// 628-wide panel. Each slider starts at the value its box shows: Gain sits at 120 of 0..240 for
// +0.0dB, and Freq at 170 of 0..300 for 1.00KHz. The cut-filter faders run 0..300. The high-pass
// filter starts at 0 (19.7Hz) and the low-pass one at 300 (20.16KHz). Every bypass, polarity and
// mute button allows all up, so a pressed one can be released.
constexpr const char* kBands = "12345";
// One side fader column (Freq, Bw, Gain) at x: caption, fader, value box.
#define EQ_SIDE(Side, Suffix, x, Caption, Max, Start, Page, Text, Tag)                                               \
    {.base = "lbEq" Side Suffix, .members = {}, .kind = K::Label, .parent = "rzpPeq" Suffix, .tag = {.first = Tag}, \
     .geometry = {x, 20, 48, 16}, .look = {.caption = Caption}},                                                    \
    {.base = "isEq" Side Suffix, .members = {}, .kind = K::TrackBar, .parent = "rzpPeq" Suffix,                      \
     .tag = {.first = Tag}, .geometry = {x + 10, 38, 28, 150},                                                       \
     .look = {.min = 0, .max = Max, .position = Start, .pageSize = Page}},                                           \
    {.base = "cvdEq" Side Suffix, .members = {}, .kind = K::ValueBox, .parent = "rzpPeq" Suffix,                     \
     .tag = {.first = Tag}, .geometry = {x, 194, 48, 22}, .look = {.caption = Text, .style = S::Small}}
// Band buttons on the band editor, over the row numbers.
constexpr GeometryRule kBandButtons{9, 23, 24, 18, 0, 40};

// A cut-filter column at x: caption, fader, frequency box, slope caption, slope list, bypass.
// A high-pass filter starts fully open at the lowest frequency, a low-pass one at the highest.
#define CUT_FILTER(Name, Suffix, Parent, x, Caption, Tag, Group, Start, Text)                                     \
    {.base = "lb" Name "Freq" Suffix, .members = {}, .kind = K::Label, .parent = Parent, .tag = {.first = Tag},    \
     .geometry = {x, 24, 96, 16}, .look = {.caption = Caption}},                                                    \
    {.base = "is" Name "Freq" Suffix, .members = {}, .kind = K::TrackBar, .parent = Parent,                          \
     .tag = {.first = Tag}, .geometry = {x + 34, 42, 28, 130},                                                       \
     .look = {.min = 0, .max = 300, .position = Start, .pageSize = kFreqPage}},                                      \
    {.base = "cvd" Name "Freq" Suffix, .members = {}, .kind = K::ValueBox, .parent = Parent,                         \
     .tag = {.first = Tag}, .geometry = {x, 176, 96, 22}, .look = {.caption = Text, .style = S::Value}},            \
    {.base = "lb" Name "Slop" Suffix, .members = {}, .kind = K::Label, .parent = Parent, .tag = {.first = Tag},    \
     .geometry = {x, 202, 96, 14}, .look = {.caption = "Slope"}},                                                   \
    {.base = "rzc" Name "Slop" Suffix, .members = {}, .kind = K::ComboBox, .parent = Parent,                         \
     .tag = {.first = Tag}, .geometry = {x, 218, 96, 22}, .look = {.position = 9, .items = kSlopeItems}},           \
    {.base = "rzb" Name "Bypass" Suffix, .members = {}, .kind = K::BmpButton, .parent = Parent,                      \
     .tag = {.first = Tag}, .geometry = {x, 246, 96, 24},                                                           \
     .look = {.caption = "Bypass", .group = Group, .allowAllUp = true}}

// The band editor panel with its band buttons and side faders.
#define EQ_EDITOR(Suffix, Tag, Group, Heading)                                                                          \
    {.base = "rzpPeq" Suffix, .members = {}, .kind = K::Panel, .parent = "rzgParam" Suffix, .tag = {.first = Tag}, \
     .geometry = {4, 22, 628, 256}},                                                                                \
    {.base = "lbEq" Suffix, .members = {}, .kind = K::Label, .parent = "rzpPeq" Suffix, .tag = {.first = Tag},      \
     .geometry = {6, 2, 460, 16}, .look = {.caption = Heading, .style = S::Small}},                                \
    {.base = "peqPeq" Suffix, .members = {}, .kind = K::BandEditorAllpass, .parent = "rzpPeq" Suffix,              \
     .tag = {.first = Tag}, .geometry = {4, 18, 464, 232}, .look = {.max = 5}},                                      \
    {.base = "rzbEq%1" Suffix, .members = {.letters = kBands}, .kind = K::BmpButton, .parent = "peqPeq" Suffix,    \
     .tag = {.first = 0, .step = 1}, .geometry = kBandButtons, .look = {.caption = "%n", .group = Group}},          \
    {.base = "lbEqParam" Suffix, .members = {}, .kind = K::Label, .parent = "rzpPeq" Suffix, .tag = {.first = Tag}, \
     .geometry = {474, 2, 150, 16}, .look = {.caption = "PEQ Parameter", .style = S::Title}},                       \
    EQ_SIDE("Freq", Suffix, 476, "Freq", 300, 170, kFreqPage, "1.00KHz", Tag),                                       \
    EQ_SIDE("Bw", Suffix, 526, "Q", 100, 25, kQPage, "1.70", Tag),                                                   \
    EQ_SIDE("Gain", Suffix, 576, "Gain", 240, 120, kEqGainPage, "+0.0dB", Tag)

// The gain group: caption, fader with its level bar, level box, polarity and mute.
#define GAIN_COLUMN(Suffix, Tag, Segments)                                                                            \
    {.base = "rzgGain" Suffix, .members = {}, .kind = K::Panel, .parent = "rzgParam" Suffix, .tag = {.first = Tag}, \
     .geometry = {852, 20, 216, 258}},                                                                              \
    {.base = "lbGain" Suffix, .members = {}, .kind = K::Label, .parent = "rzgGain" Suffix, .tag = {.first = Tag},   \
     .geometry = {8, 4, 96, 16}, .look = {.caption = "Gain"}},                                                      \
    {.base = "isGain" Suffix, .members = {}, .kind = K::TrackBar, .parent = "rzgGain" Suffix,                       \
     .tag = {.first = Tag}, .geometry = {14, 22, 40, 180},                                                           \
     .look = {.min = -280, .max = 120, .position = 0, .pageSize = kGainPage}},                                       \
    {.base = "pbLevel" Suffix, .members = {}, .kind = K::LevelBar, .parent = "rzgGain" Suffix,                      \
     .tag = {.first = Tag}, .geometry = {62, 32, 14, 166}, .look = {.max = Segments}},                             \
    {.base = "cvdGain" Suffix, .members = {}, .kind = K::ValueBox, .parent = "rzgGain" Suffix,                      \
     .tag = {.first = Tag}, .geometry = {4, 208, 80, 22}, .look = {.caption = "+0.0dB", .style = S::Value}},        \
    {.base = "rzbPhase" Suffix, .members = {}, .kind = K::BmpButton, .parent = "rzgGain" Suffix,                    \
     .tag = {.first = Tag}, .geometry = {100, 40, 108, 28},                                                        \
     .look = {.caption = "Normal", .group = 1, .allowAllUp = true}},                                               \
    {.base = "rzbMute" Suffix, .members = {}, .kind = K::BmpButton, .parent = "rzgGain" Suffix,                     \
     .tag = {.first = Tag}, .geometry = {100, 78, 108, 28},                                                        \
     .look = {.caption = "Mute", .group = 2, .allowAllUp = true}}

// Input columns, left to right, are the band editor at 4..632, the high-pass filter at 640..736,
// and the Line, +48V, mic-gain and FBQ column at 748..848. The gain column at 852..1068 fits
// inside the 1072-wide parameter panel. The low-pass filter lies at x 0 of rzgHighCutInA, which is
// placed at 640, so it covers the high-pass column but is built hidden. The +48V button, mic-gain
// list and its up-down start disabled, and the list is also read-only. Normal starts down among
// the FBQ buttons, which share group 1. The level bar gets 9 segments, which ApplySegments splits
// into zones of 1, 2 and 6.
const ControlFamily kInput[] = {
    {.base = "lbGainNameInA", .members = {}, .kind = K::Label, .parent = "rzgParamInA", .tag = {.first = 0},
     .geometry = {8, 2, 120, 18}, .look = {.caption = "In1", .style = S::Title}},
    EQ_EDITOR("InA", 0, 1, " PEQ        Frequency        Q        Gain        Type        Bypass"),
    CUT_FILTER("LowCut", "InA", "rzgParamInA", 640, "HighPass", 0, 5, 0, "19.7Hz"),
    // Inputs have no low-pass filter: its set stays hidden.
    {.base = "rzgHighCutInA", .members = {}, .kind = K::Panel, .parent = "rzgParamInA", .tag = {.first = 0},
     .geometry = {640, 0, 100, 282}, .look = {.hidden = true}},
    CUT_FILTER("HighCut", "InA", "rzgHighCutInA", 0, "LowPass", 0, 6, 300, "20.16KHz"),
    {.base = "rzbLineInA", .members = {}, .kind = K::BmpButton, .parent = "rzgParamInA", .tag = {.first = 0},
     .geometry = {748, 24, 100, 24}, .look = {.caption = "Line", .group = 4, .allowAllUp = true}},
    {.base = "rzbPhantomInA", .members = {}, .kind = K::BmpButton, .parent = "rzgParamInA", .tag = {.first = 0},
     .geometry = {748, 52, 100, 24}, .look = {.caption = "+48V", .group = 7, .allowAllUp = true, .disabled = true}},
    {.base = "rzcLineInA", .members = {}, .kind = K::ComboBox, .parent = "rzgParamInA", .tag = {.first = 0},
     .geometry = {748, 82, 78, 22},
     .look = {.position = 50, .disabled = true, .items = kMicGainItems, .readOnly = true}},
    {.base = "udLineInA", .members = {}, .kind = K::UpDown, .parent = "rzgParamInA", .tag = {.first = 0},
     .geometry = {828, 82, 20, 22}, .look = {.min = 0, .max = 1, .disabled = true}},
    {.base = "rzgFbtInA", .members = {}, .kind = K::Panel, .parent = "rzgParamInA", .tag = {.first = 0},
     .geometry = {748, 112, 100, 166}},
    {.base = "lbFbtInA", .members = {}, .kind = K::Label, .parent = "rzgFbtInA", .tag = {.first = 0},
     .geometry = {4, 2, 92, 16}, .look = {.caption = "FBQ", .style = S::Title}},
    {.base = "rzbFbtLevel0InA", .members = {}, .kind = K::BmpButton, .parent = "rzgFbtInA", .tag = {.first = 0},
     .geometry = {4, 20, 92, 24}, .look = {.caption = "Normal", .group = 1, .down = true}},
    {.base = "rzbFbtLevel%1InA", .members = {.count = 4, .first = 1}, .kind = K::BmpButton, .parent = "rzgFbtInA",
     .tag = {.first = 1, .step = 1}, .geometry = {4, 48, 92, 24, 0, 28}, .look = {.caption = "Level %n", .group = 1}},
    GAIN_COLUMN("InA", 0, 9),
};

// Outputs use tag 26 and band-button group 9. The low-pass filter sits directly on rzgParamOutA at
// x 748, in the column that inputs use for Line, +48V and FBQ. The level bar gets 8 segments,
// which ApplySegments splits into 1, 3 and 4. The one-segment limiter lamp shares x 62 with the
// level bar. It spans y 10..28, just above the level bar, which starts at y 32 inside rzgGainOutA.
const ControlFamily kOutput[] = {
    {.base = "lbGainNameOutA", .members = {}, .kind = K::Label, .parent = "rzgParamOutA", .tag = {.first = 26},
     .geometry = {8, 2, 120, 18}, .look = {.caption = "Out1", .style = S::Title}},
    EQ_EDITOR("OutA", 26, 9, " PEQ        Frequency        Q        Gain        Type        Bypass"),
    CUT_FILTER("LowCut", "OutA", "rzgParamOutA", 640, "HighPass", 26, 5, 0, "19.7Hz"),
    CUT_FILTER("HighCut", "OutA", "rzgParamOutA", 748, "LowPass", 26, 6, 300, "20.16KHz"),
    GAIN_COLUMN("OutA", 26, 8),
    {.base = "pbLimitOutA", .members = {}, .kind = K::LevelBar, .parent = "rzgGainOutA", .tag = {.first = 26},
     .geometry = {62, 10, 14, 18}, .look = {.max = 1}},
};

#undef CUT_FILTER
#undef EQ_EDITOR
#undef GAIN_COLUMN
#undef EQ_SIDE

} // namespace

// A span over every input editor entry in table order.
std::span<const ControlFamily> InputEditorTable()
{
    // The static array converts to a span over all its entries.
    return kInput;
}

// A span over every output editor entry in table order.
std::span<const ControlFamily> OutputEditorTable()
{
    // The static array converts to a span over all its entries.
    return kOutput;
}

} // namespace layout
