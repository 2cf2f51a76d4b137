/*
 * Declares the Aux page's controls as a table of ControlFamily rows, which AuxPageTable hands out
 * as a span. Each row gives a control, or a family of them, its kind, its parent by name, its tag,
 * its geometry and its look. A family's members come from letters, words or a count, substituted
 * for %1 in names and for %n or %1 in captions. In the table, each panel row comes before the rows
 * placed in it. Tag 24 ties a control to the Aux channel, while the select toggles and band
 * buttons carry their index through first 0 and step 1.
 */
#include "mainwindow/layout/BusPageParts.h"
#include "mainwindow/layout/LayoutShorthand.h"

// The Aux page: the automatic-mixer bus (channel 24) with its gain, input
// selection, compressor, automix, camera and echo-canceller switches, and its
// parametric EQ.
namespace layout {

namespace {

using K = ControlKind;

// The automix, camera and echo-canceller switches, each in a box of its own
// (their toggles share GroupIndex 3, which is per parent).
constexpr const char* kFunctions = "AutoMix Camera Aec";
// The words give lbEqFreqAux, lbEqBwAux and lbEqGainAux and their cvd boxes. Member indexes 0-2
// match the SideFader columns of the single fader rows.
constexpr const char* kSides = "Freq Bw Gain";
// The title spans 112 of each function box's 130 pixels, and the three boxes stand 92 apart, at
// tops 6, 98 and 190.
constexpr GeometryRule kFunctionTitle{6, 4, 112, 16};
// The on/off and set buttons are each 56 wide, at lefts 6 and 66, which leaves a 4-pixel gap
// between them.
constexpr GeometryRule kFunctionOnOff{6, 30, 56, 24};
constexpr GeometryRule kFunctionSet{66, 30, 56, 24};

// Column i steps 52 pixels: index 0 starts at 446, 1 at 498 and 2 at 550. The second argument is
// ignored.
QRect SideFader(int i, int) { return QRect(446 + 52 * i, 40, 44, 170); }
// The title and box start 2 pixels left of the fader and are 6 wider, so they sit roughly centred
// over and under it.
QRect SideTitle(int i, int) { return QRect(444 + 52 * i, 22, 50, 16); }
// The fader ends at 210, so the box starts 4 pixels below it.
QRect SideBox(int i, int) { return QRect(444 + 52 * i, 214, 50, 20); }

// The single Freq, Bw and Gain faders call SideFader through lambdas with a fixed index, because
// they are not families. The cvd box captions are picked from a three-entry list by member index,
// in the same order as kSides.
const ControlFamily kTable[] = {
    // Graph region.
    {.base = "fftDrawAux", .kind = K::ResponsePlot, .parent = "rzgFftAux", .tag = {.first = 24}, .geometry = bus::kPlot},
    {.base = "rbShowGainAux", .kind = K::RadioButton, .parent = "rzgFftAux", .tag = {.first = 24},
     .geometry = bus::kMag, .look = {.caption = "Mag", .down = true, .style = TextStyle::Small}},
    {.base = "rbShowPhaseAux", .kind = K::RadioButton, .parent = "rzgFftAux", .tag = {.first = 24},
     .geometry = bus::kPhase, .look = {.caption = "Phase", .style = TextStyle::Small}},
    {.base = "lbFftParamAux", .kind = K::Label, .parent = "rzgFftAux", .tag = {.first = 24},
     .geometry = bus::kParamKey, .look = {.caption = kParamKeyText, .style = TextStyle::Small}},
    {.base = "lbFftChannelAux", .kind = K::Label, .parent = "rzgFftAux", .geometry = bus::kTitle,
     .look = {.caption = "Aux", .style = TextStyle::Title}},
    {.base = "vrbEqBypassAux", .kind = K::DemoButton, .parent = "rzgFftAux", .tag = {.first = 24},
     .geometry = bus::kEqBypass, .look = {.caption = "EQ Bypass", .style = TextStyle::Small}},
    {.base = "vrbEqResetAux", .kind = K::DemoButton, .parent = "rzgFftAux", .tag = {.first = 24},
     .geometry = bus::kEqReset, .look = {.caption = "EQ Reset", .style = TextStyle::Small}},
    {.base = "vrbEqShowAllAux", .kind = K::PowerButton, .parent = "rzgFftAux", .tag = {.first = 24},
     .geometry = bus::kEqShowAll, .look = {.caption = "SHOW ALL EQ", .style = TextStyle::Small}},

    // Gain and mute.
    {.base = "rzgAuxGain", .kind = K::Panel, .parent = "rzgParamAux", .geometry = bus::kGainPanel},
    {.base = "lbGainAux", .kind = K::Label, .parent = "rzgAuxGain", .geometry = bus::kGainTitle,
     .look = {.caption = "Gain", .style = TextStyle::Title}},
    {.base = "isGainAux", .kind = K::TrackBar, .parent = "rzgAuxGain", .tag = {.first = 24},
     .geometry = bus::kGainFader, .look = {.min = -280, .max = 120, .pageSize = kGainPage}},
    {.base = "pbLevelAux", .kind = K::LevelBar, .parent = "rzgAuxGain", .tag = {.first = 24}, .geometry = bus::kGainLevel,
     .look = {.max = 9}},
    {.base = "cvdGainAux", .kind = K::ValueBox, .parent = "rzgAuxGain", .geometry = bus::kGainBox,
     .look = {.caption = "+0.0dB", .style = TextStyle::Value}},
    {.base = "rzbMuteAux", .kind = K::BmpButton, .parent = "rzgAuxGain", .tag = {.first = 24},
     .geometry = bus::kGainMute, .look = {.caption = "Mute", .group = 2, .allowAllUp = true}},

    // The inputs that feed the Aux; each toggle has a group of its own
    // (GroupIndex 1-16, set with the page details).
    {.base = "rzgAuxSelect", .kind = K::Panel, .parent = "rzgParamAux", .geometry = bus::kSelectPanel},
    {.base = "lbMatrixAux", .kind = K::Label, .parent = "rzgAuxSelect", .geometry = bus::kSelectTitle,
     .look = {.caption = "Select", .style = TextStyle::Title}},
    {.base = "rzb%1MatrixAux", .members = {.letters = kIn16}, .kind = K::BmpButton, .parent = "rzgAuxSelect",
     .tag = {.first = 0, .step = 1}, .geometry = {.of = bus::SelectButton},
     .look = {.caption = "In%n", .group = 1, .allowAllUp = true}},

    // Compressor.
    {.base = "rzgCompAux", .kind = K::Panel, .parent = "rzgParamAux", .geometry = {232, 6, 96, 270}},
    {.base = "lbCompAux", .kind = K::Label, .parent = "rzgCompAux", .geometry = bus::kGainTitle,
     .look = {.caption = "Comp", .style = TextStyle::Title}},
    {.base = "isCompThresholdAux", .kind = K::TrackBar, .parent = "rzgCompAux", .tag = {.first = 24},
     .geometry = bus::kGainFader, .look = {.min = -180, .max = 40, .pageSize = 6}},
    {.base = "ilrCompLedAux", .kind = K::Led, .parent = "rzgCompAux", .geometry = {64, 30, 16, 10},
     .look = {.rectangle = true, .onColor = 0x00FFFF, .offColor = 0x008080}}, // clYellow, clOlive
    {.base = "cvdCompThresholdAux", .kind = K::ValueBox, .parent = "rzgCompAux", .geometry = bus::kGainBox,
     .look = {.caption = "+0.0dB", .style = TextStyle::Value}},
    {.base = "rzbCompSetAux", .kind = K::BmpButton, .parent = "rzgCompAux", .tag = {.first = 24},
     .geometry = bus::kGainMute, .look = {.caption = "Set"}},

    // Automix, camera tracking and echo cancellation: on/off and set-up.
    {.base = "rzg%1Aux", .members = {.words = kFunctions}, .kind = K::Panel, .parent = "rzgParamAux",
     .geometry = {.left = 332, .top = 6, .width = 130, .height = 86, .stepY = 92}},
    {.base = "lb%1Aux", .members = {.words = kFunctions}, .kind = K::Label, .parent = "rzg%1Aux",
     .geometry = kFunctionTitle, .look = {.caption = "%1", .style = TextStyle::Title}},
    {.base = "rzb%1OnOffAux", .members = {.words = kFunctions}, .kind = K::BmpButton,
     .parent = "rzg%1Aux", .tag = {.first = 24}, .geometry = kFunctionOnOff, .look = {.caption = "On", .group = 3, .allowAllUp = true, .down = true}},
    {.base = "rzb%1SetAux", .members = {.words = kFunctions}, .kind = K::BmpButton,
     .parent = "rzg%1Aux", .tag = {.first = 24}, .geometry = kFunctionSet, .look = {.caption = "Set"}},

    // Parametric EQ: the band editor and the selected band's three faders.
    {.base = "rzgEqAux", .kind = K::Panel, .parent = "rzgParamAux", .geometry = {466, 6, 606, 270}},
    {.base = "lbEqAux", .kind = K::Label, .parent = "rzgEqAux", .geometry = {6, 3, 420, 16},
     .look = {.caption = "Aux EQ", .style = TextStyle::Title}},
    {.base = "peqPeqAux", .kind = K::BandEditorAllpass, .parent = "rzgEqAux", .tag = {.first = 24},
     .geometry = {6, 22, 430, 242}, .look = {.max = 5}},
    {.base = "rzbEq%1Aux", .members = {.count = 5, .first = 1}, .kind = K::BmpButton, .parent = "peqPeqAux",
     .tag = {.first = 0, .step = 1}, .geometry = {.left = 9, .top = 23, .width = 24, .height = 18, .stepY = 42},
     .look = {.caption = "%n", .group = 25}},
    {.base = "lbEqParamAux", .kind = K::Label, .parent = "rzgEqAux", .geometry = {444, 3, 156, 16},
     .look = {.caption = "Parameter", .style = TextStyle::Title}},
    {.base = "lbEq%1Aux", .members = {.words = kSides}, .kind = K::Label, .parent = "rzgEqAux",
     .geometry = {.of = SideTitle}, .look = {.caption = "%1", .style = TextStyle::Small}},
    {.base = "isEqFreqAux", .kind = K::TrackBar, .parent = "rzgEqAux", .tag = {.first = 24},
     .geometry = {.of = [](int, int) { return SideFader(0, 0); }},
     .look = {.min = 0, .max = 300, .position = 170, .pageSize = kFreqPage}},
    {.base = "isEqBwAux", .kind = K::TrackBar, .parent = "rzgEqAux", .tag = {.first = 24},
     .geometry = {.of = [](int, int) { return SideFader(1, 0); }},
     .look = {.min = 0, .max = 100, .position = 25, .pageSize = kQPage}},
    {.base = "isEqGainAux", .kind = K::TrackBar, .parent = "rzgEqAux", .tag = {.first = 24},
     .geometry = {.of = [](int, int) { return SideFader(2, 0); }},
     .look = {.min = 0, .max = 240, .position = 120, .pageSize = kEqGainPage}},
    {.base = "cvdEq%1Aux", .members = {.words = kSides}, .kind = K::ValueBox, .parent = "rzgEqAux",
     .tag = {.first = 24}, .geometry = {.of = SideBox},
     .look = {.style = TextStyle::Small, .captionOf = [](int i, int) { return (const char*[]){"1.00KHz", "1.70", "+0.0dB"}[i]; }}},
};

} // namespace

std::span<const ControlFamily> AuxPageTable()
{
    // The span views the namespace-scope array, which has static storage, so it stays valid for
    // the whole program.
    return kTable;
}

} // namespace layout
