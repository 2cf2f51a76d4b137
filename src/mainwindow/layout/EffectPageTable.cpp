/*
 * Lays out the Effect page as a constant table of control families. BuildControls walks the table
 * in order, expands each family into one widget per member and looks up each parent by name. The
 * entries hang from rzgFftEff and rzgParamEff, which no entry here creates, so a table built
 * earlier must already have registered those panels. Inside this table, each panel comes before
 * any control that names it as parent. Small geometry functions turn a member index into a fader
 * column or an EQ side row, and captionOf lambdas pick each member's text by the same index.
 */
#include "mainwindow/layout/BusPageParts.h"
#include "mainwindow/layout/LayoutShorthand.h"

// The Effect page: the effect bus (channel 25) with its gain, input
// selection, the echo and reverb faders and its parametric EQ.
namespace layout {

namespace {

using K = ControlKind;

// Eight fader columns, echo first: gain, repeat, delay, pre-delay; then
// reverb gain, reflect, time, pre-delay.
constexpr const char* kFaders = "EchoGain EchoRepeat EchoDelay EchoPreDelay RvbGain RvbReflect RvbTime RvbPreDelay";
// Column x for echo/reverb member i is 54 px per column plus an 8 px gap once i reaches 4, so the
// reverb half starts at 6 + 216 + 8 = 230, the same x as the Reverb title; the titles sit at y 26
// above the faders.
QRect FaderTitle(int i, int) { return QRect(6 + 54 * i + (i / 4) * 8, 26, 52, 16); }
// Same columns as FaderTitle, at y 198, just under the faders that end at 44 + 150 = 194; each
// fader sits 8 px in from its column (echo gain at 14, reverb gain at 238).
QRect FaderBox(int i, int) { return QRect(6 + 54 * i + (i / 4) * 8, 198, 52, 20); }

// The selected band's three horizontal faders under the band editor.
constexpr const char* kSides = "Freq Bw Gain";
// Rows are 24 px apart from y 196, indexed by position in kSides: Freq at 196, Bw at 220, Gain at
// 244.
QRect SideTitle(int i, int) { return QRect(8, 196 + 24 * i, 60, 20); }
// The fader row sits 2 px higher and is 4 px taller than its title, so both share a centre; the
// single-fader families below pass a fixed row index because their only member always has i 0.
QRect SideFader(int i, int) { return QRect(70, 194 + 24 * i, 134, 24); }
// Value labels sit right of each fader, which ends at 70 + 134 = 204, leaving a 6 px gap.
QRect SideValue(int i, int) { return QRect(210, 196 + 24 * i, 90, 20); }

// Order matters: BuildControls finds parents only among controls already registered, so every
// panel precedes its children, and peqPeqEff precedes the band buttons placed inside it. Tag 25
// marks the effect bus; the echo and reverb faders instead carry 0-3 within each group, and the
// input buttons carry 0 upward by member index.
const ControlFamily kTable[] = {
    // Graph region.
    {.base = "fftDrawEff", .kind = K::ResponsePlot, .parent = "rzgFftEff", .tag = {.first = 25}, .geometry = bus::kPlot},
    {.base = "rbShowGainEff", .kind = K::RadioButton, .parent = "rzgFftEff", .tag = {.first = 25},
     .geometry = bus::kMag, .look = {.caption = "Mag", .down = true, .style = TextStyle::Small}},
    {.base = "rbShowPhaseEff", .kind = K::RadioButton, .parent = "rzgFftEff", .tag = {.first = 25},
     .geometry = bus::kPhase, .look = {.caption = "Phase", .style = TextStyle::Small}},
    {.base = "lbFftParamEff", .kind = K::Label, .parent = "rzgFftEff", .tag = {.first = 25},
     .geometry = bus::kParamKey, .look = {.caption = kParamKeyText, .style = TextStyle::Small}},
    {.base = "lbFftChannelEff", .kind = K::Label, .parent = "rzgFftEff", .geometry = bus::kTitle,
     .look = {.caption = "Effect", .style = TextStyle::Title}},
    {.base = "vrbEqBypassEff", .kind = K::DemoButton, .parent = "rzgFftEff", .tag = {.first = 25},
     .geometry = bus::kEqBypass, .look = {.caption = "EQ Bypass", .style = TextStyle::Small}},
    {.base = "vrbEqResetEff", .kind = K::DemoButton, .parent = "rzgFftEff", .tag = {.first = 25},
     .geometry = bus::kEqReset, .look = {.caption = "EQ Reset", .style = TextStyle::Small}},
    {.base = "vrbEqShowAllEff", .kind = K::PowerButton, .parent = "rzgFftEff", .tag = {.first = 25},
     .geometry = bus::kEqShowAll, .look = {.caption = "SHOW ALL EQ", .style = TextStyle::Small}},

    // Gain and mute.
    {.base = "rzgEffGain", .kind = K::Panel, .parent = "rzgParamEff", .geometry = bus::kGainPanel},
    {.base = "lbGainEff", .kind = K::Label, .parent = "rzgEffGain", .geometry = bus::kGainTitle,
     .look = {.caption = "Gain", .style = TextStyle::Title}},
    {.base = "isGainEff", .kind = K::TrackBar, .parent = "rzgEffGain", .tag = {.first = 25},
     .geometry = bus::kGainFader, .look = {.min = -280, .max = 120, .pageSize = kGainPage}},
    {.base = "pbLevelEff", .kind = K::LevelBar, .parent = "rzgEffGain", .tag = {.first = 25}, .geometry = bus::kGainLevel,
     .look = {.max = 9}},
    {.base = "cvdGainEff", .kind = K::ValueBox, .parent = "rzgEffGain", .geometry = bus::kGainBox,
     .look = {.caption = "+0.0dB", .style = TextStyle::Value}},
    {.base = "rzbMuteEff", .kind = K::BmpButton, .parent = "rzgEffGain", .tag = {.first = 25},
     .geometry = bus::kGainMute, .look = {.caption = "Mute", .group = 2, .allowAllUp = true}},

    // The inputs that feed the effect (GroupIndex 1-16 from the page details).
    {.base = "rzgEffSelect", .kind = K::Panel, .parent = "rzgParamEff", .geometry = bus::kSelectPanel},
    {.base = "lbMatrixEff", .kind = K::Label, .parent = "rzgEffSelect", .geometry = bus::kSelectTitle,
     .look = {.caption = "Select", .style = TextStyle::Title}},
    {.base = "rzb%1MatrixEff", .members = {.letters = kIn16}, .kind = K::BmpButton, .parent = "rzgEffSelect",
     .tag = {.first = 0, .step = 1}, .geometry = {.of = bus::SelectButton},
     .look = {.caption = "In%n", .group = 1, .allowAllUp = true}},

    // Effect on/off with its (hidden) set-up button, then echo and reverb.
    {.base = "rzgEffectEff", .kind = K::Panel, .parent = "rzgParamEff", .geometry = {232, 6, 448, 34}},
    {.base = "lbEffectEffDir", .kind = K::Label, .parent = "rzgEffectEff", .geometry = {8, 8, 240, 18},
     .look = {.caption = "Effect", .style = TextStyle::Title}},
    {.base = "rzbOnOffEff", .kind = K::BmpButton, .parent = "rzgEffectEff", .tag = {.first = 3},
     .geometry = {316, 5, 60, 24}, .look = {.caption = "Off", .group = 3, .allowAllUp = true}},
    {.base = "rzbEffectSetEff", .kind = K::BmpButton, .parent = "rzgEffectEff", .tag = {.first = 3},
     .geometry = {380, 5, 60, 24}, .look = {.caption = "Set", .hidden = true}},
    {.base = "rzgRvbEcho", .kind = K::Panel, .parent = "rzgParamEff", .geometry = {232, 44, 448, 232}},
    {.base = "lbEchoTitle", .kind = K::Label, .parent = "rzgRvbEcho", .geometry = {6, 4, 214, 18},
     .look = {.caption = "Echo", .style = TextStyle::Title}},
    {.base = "lbRvbTitle", .kind = K::Label, .parent = "rzgRvbEcho", .geometry = {230, 4, 214, 18},
     .look = {.caption = "Reverb", .style = TextStyle::Title}},
    {.base = "lb%1", .members = {.words = kFaders}, .kind = K::Label, .parent = "rzgRvbEcho",
     .geometry = {.of = FaderTitle},
     .look = {.style = TextStyle::Small, .captionOf = [](int i, int) {
                  // Indexed by member number, so this list must keep eight entries in the order of
                  // kFaders; a word added there without a caption here would read past the array.
                  // Reverb's Gain and PreDelay repeat echo's texts, and the column heading tells
                  // them apart.
                  return (const char*[]){"Gain", "Repeat", "Delay", "PreDelay", "Gain", "Reflect", "Time", "PreDelay"}[i];
              }}},
    // The texts of the faders' start positions.
    {.base = "cvd%1", .members = {.words = kFaders}, .kind = K::ValueBox, .parent = "rzgRvbEcho",
     .geometry = {.of = FaderBox},
     .look = {.style = TextStyle::Small, .captionOf = [](int i, int) {
                  // Plain starting texts, kept by hand in step with the .position of each fader
                  // below (20, 48, 250, 0, 60, 80, 0, 65); reverb time's 0 reads 0.1 ms, so a text
                  // is not the raw position. Changing a position does not change its text.
                  return (const char*[]){"20", "48", "250 ms", "0 ms", "60", "80", "0.1 ms", "65 ms"}[i];
              }}},
    {.base = "isEchoGain", .kind = K::TrackBar, .parent = "rzgRvbEcho", .tag = {.first = 0},
     .geometry = {14, 44, 36, 150}, .look = {.min = 0, .max = 100, .position = 20, .pageSize = 5}},
    {.base = "isEchoRepeat", .kind = K::TrackBar, .parent = "rzgRvbEcho", .tag = {.first = 1},
     .geometry = {68, 44, 36, 150}, .look = {.min = 0, .max = 100, .position = 48, .pageSize = 5}},
    {.base = "isEchoDelay", .kind = K::TrackBar, .parent = "rzgRvbEcho", .tag = {.first = 2},
     .geometry = {122, 44, 36, 150}, .look = {.min = 0, .max = 400, .position = 250, .pageSize = 20}},
    {.base = "isEchoPreDelay", .kind = K::TrackBar, .parent = "rzgRvbEcho", .tag = {.first = 3},
     .geometry = {176, 44, 36, 150}, .look = {.min = 0, .max = 250, .position = 0, .pageSize = 20}},
    {.base = "isRvbGain", .kind = K::TrackBar, .parent = "rzgRvbEcho", .tag = {.first = 0},
     .geometry = {238, 44, 36, 150}, .look = {.min = 0, .max = 100, .position = 60, .pageSize = 5}},
    {.base = "isRvbReflect", .kind = K::TrackBar, .parent = "rzgRvbEcho", .tag = {.first = 1},
     .geometry = {292, 44, 36, 150}, .look = {.min = 0, .max = 100, .position = 80, .pageSize = 7}},
    {.base = "isRvbTime", .kind = K::TrackBar, .parent = "rzgRvbEcho", .tag = {.first = 2},
     .geometry = {346, 44, 36, 150}, .look = {.min = 0, .max = 199, .position = 0, .pageSize = 10}},
    {.base = "isRvbPreDelay", .kind = K::TrackBar, .parent = "rzgRvbEcho", .tag = {.first = 3},
     .geometry = {400, 44, 36, 150}, .look = {.min = 0, .max = 250, .position = 65, .pageSize = 24}},

    // Parametric EQ: the band editor and, under it, the selected band's
    // faders with their value labels; the value boxes stay out of sight.
    {.base = "rzgEqEff", .kind = K::Panel, .parent = "rzgParamEff", .geometry = {684, 6, 388, 270}},
    {.base = "lbEqEff", .kind = K::Label, .parent = "rzgEqEff", .geometry = {6, 3, 370, 16},
     .look = {.caption = "Effect EQ", .style = TextStyle::Title}},
    {.base = "peqPeqEff", .kind = K::BandEditorAllpass, .parent = "rzgEqEff", .tag = {.first = 25},
     .geometry = {6, 22, 376, 168}, .look = {.max = 5}},
    {.base = "rzbEq%1Eff", .members = {.count = 5, .first = 1}, .kind = K::BmpButton, .parent = "peqPeqEff",
     .tag = {.first = 0, .step = 1}, .geometry = {.left = 9, .top = 23, .width = 24, .height = 18, .stepY = 27},
     .look = {.caption = "%n", .group = 26}},
    {.base = "lbEq%1Eff", .members = {.words = kSides}, .kind = K::Label, .parent = "rzgEqEff",
     .geometry = {.of = SideTitle}, .look = {.caption = "%1", .style = TextStyle::Small}},
    {.base = "isEqFreqEff", .kind = K::TrackBar, .parent = "rzgEqEff", .tag = {.first = 25},
     .geometry = {.of = [](int, int) { return SideFader(0, 0); }},
     .look = {.min = 0, .max = 300, .position = 170, .pageSize = kFreqPage, .horizontal = true}},
    {.base = "isEqBwEff", .kind = K::TrackBar, .parent = "rzgEqEff", .tag = {.first = 25},
     .geometry = {.of = [](int, int) { return SideFader(1, 0); }},
     .look = {.min = 0, .max = 100, .position = 25, .pageSize = kQPage, .horizontal = true}},
    {.base = "isEqGainEff", .kind = K::TrackBar, .parent = "rzgEqEff", .tag = {.first = 25},
     .geometry = {.of = [](int, int) { return SideFader(2, 0); }},
     .look = {.min = 0, .max = 240, .position = 120, .pageSize = 2, .horizontal = true}},
    {.base = "lbEq%1ValueEff", .members = {.words = kSides}, .kind = K::Label, .parent = "rzgEqEff",
     .geometry = {.of = SideValue},
     .look = {.style = TextStyle::Value, .captionOf = [](int i, int) { return (const char*[]){"1.00KHz", "1.70", "+0.0dB"}[i]; }}},
    {.base = "cvdEqFreqEff", .kind = K::ValueBox, .parent = "rzgEqEff", .tag = {.first = 25},
     .geometry = {400, 196, 80, 20}, .look = {.style = TextStyle::Value}},
    {.base = "cvdEq%1Eff", .members = {.words = "Bw Gain"}, .kind = K::ValueBox, .parent = "rzgEqEff",
     .tag = {.first = 25}, .geometry = {.left = 310, .top = 220, .width = 70, .height = 20, .stepY = 24},
     .look = {.hidden = true, .style = TextStyle::Value}},
};

} // namespace

// Hands the table to AllTables, which lists it after the Aux page and before the matrix tables;
// that order decides which parents already exist when these entries are built.
std::span<const ControlFamily> EffectPageTable()
{
    // The array converts to a span that carries its length, so adding or removing an entry needs
    // no change here; the array is static, so the span stays valid.
    return kTable;
}

} // namespace layout
