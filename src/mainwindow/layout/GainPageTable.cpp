/*
 * Describes the Gain page as a constant table of control families for BuildControls. It builds two
 * stacked overview panels, one per direction, each with a response plot and a row of show-channel
 * buttons, then the fader strips and a selector column. Input strips live on plGainSliderInput, a
 * panel wider than its parent, so only part of it shows at once; output strips sit directly on
 * their panel. Where two sibling panels share a rectangle, the one created later is stacked above,
 * so the table's order decides which is in front at start. Per-strip controls name their parent
 * with %1, which expands to the same member suffix that the strip panel's name ends in.
 */
#include "mainwindow/layout/LayoutShorthand.h"

// The Gain page: the overview plots of all inputs and of all outputs above,
// the fader strips below (16 inputs on a sliding panel, 8 at a time, and the
// 8 outputs), with the Input/Output selector and the scroll arrows.
namespace layout {

namespace {

// Horizontal distance between strips: each strip is 119 px wide with 2 px between. Eight strips
// fill the 968 px strip panels (8 x 121 = 968), while the input slider panel is 16 x 121 = 1936
// px, twice that, so half of the input strips are visible at a time.
constexpr int kStripPitch = 121;

// Each rzgGainBackupIn strip panel is named by its base plus its member suffix, and its children
// build the same name from rzgGainBackupIn%1, so every strip's controls land in the strip with the
// same suffix; the strip panels must precede them here. fftDrawGain%1 and lbFftGain%1 take In then
// Out, giving tags 42 and 43 and the captions Input and Output. The phantom button, mic-gain list
// and up-down are created disabled; input level bars go to 9 and output bars to 8. Input and
// Output share group 1, with Input down at start, and the arrows carry tags 0 and 1.
const ControlFamily kTable[] = {
    // Overview plots; Input is in front at start.
    {.base = "rzgFftGainOut", .members = {}, .kind = K::Panel, .parent = "rzgFftGain", .tag = {},
     .geometry = {0, 0, kGraphWidth, kGraphHeight}},
    {.base = "rzgFftGainIn", .members = {}, .kind = K::Panel, .parent = "rzgFftGain", .tag = {},
     .geometry = {0, 0, kGraphWidth, kGraphHeight}},
    {.base = "fftDrawGain%1", .members = {.words = "In Out"}, .kind = K::ResponsePlot, .parent = "rzgFftGain%1",
     .tag = {.first = 42, .step = 1}, .geometry = {12, 22, 1070, 255}},
    {.base = "lbFftGain%1", .members = {.words = "In Out"}, .kind = K::Label, .parent = "rzgFftGain%1", .tag = {},
     .geometry = {52, 2, 110, 18}, .look = {.caption = "%1put", .style = S::Title}},
    {.base = "rzgFftShowChIn", .members = {}, .kind = K::Panel, .parent = "rzgFftGainIn", .tag = {},
     .geometry = {170, 1, 772, 20}},
    {.base = "rzgFftShowChOut", .members = {}, .kind = K::Panel, .parent = "rzgFftGainOut", .tag = {},
     .geometry = {170, 1, 420, 20}},
    {.base = "vrbShowIn%1Gain", .members = {.letters = kIn16}, .kind = K::PowerButton, .parent = "rzgFftShowChIn",
     .tag = kInputTags, .geometry = {2, 2, 46, 16, 48, 0},
     .look = {.caption = "In%n", .down = true, .style = S::Small}},
    {.base = "vrbShowOut%1Gain", .members = {.letters = kOut8}, .kind = K::PowerButton,
     .parent = "rzgFftShowChOut", .tag = kOutputTags, .geometry = {2, 2, 50, 16, 52, 0},
     .look = {.caption = "Out%n", .down = true, .style = S::Small}},

    // Output strips, then the input strips in front of them.
    {.base = "rzpGainOut", .members = {}, .kind = K::Panel, .parent = "rzgParamGain", .tag = {},
     .geometry = {4, 4, 968, 274}},
    {.base = "lbGainOutput", .members = {}, .kind = K::Label, .parent = "rzpGainOut", .tag = {},
     .geometry = {6, 1, 200, 16}, .look = {.caption = "Output", .style = S::Title}},
    {.base = "rzpGainIn", .members = {}, .kind = K::Panel, .parent = "rzgParamGain", .tag = {},
     .geometry = {4, 4, 968, 274}},
    {.base = "lbGainInput", .members = {}, .kind = K::Label, .parent = "rzpGainIn", .tag = {},
     .geometry = {6, 1, 200, 16}, .look = {.caption = "Input", .style = S::Title}},
    {.base = "plGainSliderInput", .members = {}, .kind = K::Panel, .parent = "rzpGainIn", .tag = {},
     .geometry = {0, 18, 16 * kStripPitch, 256}},

    {.base = "rzgGainBackupIn", .members = {.letters = kIn16}, .kind = K::Panel, .parent = "plGainSliderInput",
     .tag = kInputTags, .geometry = {1, 0, 119, 256, kStripPitch, 0}, .look = {.caption = "In%n"}},
    {.base = "rzbLineBackupIn", .members = {.letters = kIn16}, .kind = K::BmpButton, .parent = "rzgGainBackupIn%1",
     .tag = kInputTags, .geometry = {4, 18, 54, 22}, .look = {.caption = "Line", .group = 4, .allowAllUp = true}},
    {.base = "rzbPhantomBackupIn", .members = {.letters = kIn16}, .kind = K::BmpButton,
     .parent = "rzgGainBackupIn%1", .tag = kInputTags, .geometry = {61, 18, 54, 22},
     .look = {.caption = "+48V", .group = 7, .allowAllUp = true, .disabled = true}},
    {.base = "rzcLineBackupIn", .members = {.letters = kIn16}, .kind = K::ComboBox, .parent = "rzgGainBackupIn%1",
     .tag = kInputTags, .geometry = {4, 44, 90, 22},
     .look = {.position = 50, .disabled = true, .items = kMicGainItems, .readOnly = true}},
    {.base = "udLineBackupIn", .members = {.letters = kIn16}, .kind = K::UpDown, .parent = "rzgGainBackupIn%1",
     .tag = kInputTags, .geometry = {96, 44, 19, 22}, .look = {.min = 0, .max = 1, .disabled = true}},
    {.base = "isGainBackupIn", .members = {.letters = kIn16}, .kind = K::TrackBar, .parent = "rzgGainBackupIn%1",
     .tag = kInputTags, .geometry = {18, 70, 40, 130},
     .look = {.min = -280, .max = 120, .position = 0, .pageSize = kGainPage}},
    {.base = "pbLevelBackupIn", .members = {.letters = kIn16}, .kind = K::LevelBar, .parent = "rzgGainBackupIn%1",
     .tag = kInputTags, .geometry = {70, 76, 14, 118}, .look = {.max = 9}},
    {.base = "cvdGainBackupIn", .members = {.letters = kIn16}, .kind = K::ValueBox, .parent = "rzgGainBackupIn%1",
     .tag = kInputTags, .geometry = {14, 204, 90, 22}, .look = {.caption = "+0.0dB", .style = S::Value}},
    {.base = "rzbPhaseBackupIn", .members = {.letters = kIn16}, .kind = K::BmpButton, .parent = "rzgGainBackupIn%1",
     .tag = kInputTags, .geometry = {4, 230, 54, 22}, .look = {.caption = "Normal", .group = 3, .allowAllUp = true}},
    {.base = "rzbMuteBackupIn", .members = {.letters = kIn16}, .kind = K::BmpButton, .parent = "rzgGainBackupIn%1",
     .tag = kInputTags, .geometry = {61, 230, 54, 22}, .look = {.caption = "Mute", .group = 2, .allowAllUp = true}},

    {.base = "rzgGainBackupOut", .members = {.letters = kOut8}, .kind = K::Panel, .parent = "rzpGainOut",
     .tag = kOutputTags, .geometry = {1, 18, 119, 256, kStripPitch, 0}, .look = {.caption = "Out%n"}},
    {.base = "pbLimitBackupOut", .members = {.letters = kOut8}, .kind = K::LevelBar, .parent = "rzgGainBackupOut%1",
     .tag = kOutputTags, .geometry = {70, 52, 14, 18}, .look = {.max = 1}},
    {.base = "isGainBackupOut", .members = {.letters = kOut8}, .kind = K::TrackBar, .parent = "rzgGainBackupOut%1",
     .tag = kOutputTags, .geometry = {18, 70, 40, 130},
     .look = {.min = -280, .max = 120, .position = 0, .pageSize = kGainPage}},
    {.base = "pbLevelBackupOut", .members = {.letters = kOut8}, .kind = K::LevelBar, .parent = "rzgGainBackupOut%1",
     .tag = kOutputTags, .geometry = {70, 76, 14, 118}, .look = {.max = 8}},
    {.base = "cvdGainBackupOut", .members = {.letters = kOut8}, .kind = K::ValueBox, .parent = "rzgGainBackupOut%1",
     .tag = kOutputTags, .geometry = {14, 204, 90, 22}, .look = {.caption = "+0.0dB", .style = S::Value}},
    {.base = "rzbPhaseBackupOut", .members = {.letters = kOut8}, .kind = K::BmpButton,
     .parent = "rzgGainBackupOut%1", .tag = kOutputTags, .geometry = {4, 230, 54, 22},
     .look = {.caption = "Normal", .group = 3, .allowAllUp = true}},
    {.base = "rzbMuteBackupOut", .members = {.letters = kOut8}, .kind = K::BmpButton, .parent = "rzgGainBackupOut%1",
     .tag = kOutputTags, .geometry = {61, 230, 54, 22}, .look = {.caption = "Mute", .group = 2, .allowAllUp = true}},

    // The fader the strips' faders were copied from; never shown.
    {.base = "isBlue", .members = {}, .kind = K::TrackBar, .parent = "rzgParamGain", .tag = {.first = 8},
     .geometry = {980, 150, 40, 120}, .look = {.hidden = true, .min = -280, .max = 120, .position = 0}},

    // Selector column.
    {.base = "lbGainSel", .members = {}, .kind = K::Label, .parent = "rzgParamGain", .tag = {},
     .geometry = {980, 8, 84, 18}, .look = {.caption = "Select", .style = S::Title}},
    {.base = "rzbGainSelIn", .members = {}, .kind = K::BmpButton, .parent = "rzgParamGain", .tag = {.first = 0},
     .geometry = {980, 30, 84, 26}, .look = {.caption = "Input", .group = 1, .down = true}},
    {.base = "rzbGainSelOut", .members = {}, .kind = K::BmpButton, .parent = "rzgParamGain", .tag = {.first = 1},
     .geometry = {980, 60, 84, 26}, .look = {.caption = "Output", .group = 1}},
    {.base = "rzbGainLeft", .members = {}, .kind = K::BmpButton, .parent = "rzgParamGain", .tag = {.first = 0},
     .geometry = {980, 104, 40, 26}, .look = {.caption = "<"}},
    {.base = "rzbGainRight", .members = {}, .kind = K::BmpButton, .parent = "rzgParamGain", .tag = {.first = 1},
     .geometry = {1024, 104, 40, 26}, .look = {.caption = ">"}},
};

} // namespace

// Returned to AllTables, which builds it after the input and output editor tables and before the
// Gate page; rzgFftGain and rzgParamGain, which this table does not create, must be registered by
// then.
std::span<const ControlFamily> GainPageTable()
{
    // Converts the static array to a span that carries its size.
    return kTable;
}

} // namespace layout
