/*
 * Lists the Dante page as one table of control families. The graph region holds the delay and
 * crossover panels, eight crossover plots with captions and two arrow buttons. The parameter
 * region holds four sub-page panels, the selector column, and eight strips each for input gain,
 * output gain, crossover and delay. DantePageTable hands the table to the builder, which walks it
 * from top to bottom, so each row whose parent names a panel must stay below the row that builds
 * that panel. Per-channel rows get their Tag as first + i * step: 16-23 for the Dante inputs and
 * 34-41 for the Dante outputs. The delay sub-page's speaker rows repeat the Delay page's rows,
 * moved 20 px right to leave room for the wider "Dante %n" labels.
 */
#include "mainwindow/layout/LayoutShorthand.h"

// The Dante page: five sub-pages stacked in each region, chosen by the
// selector column at the right of the parameter region. The compressor
// sub-page comes with the Comp page's tables and lies behind these.
namespace layout {

namespace {

// Items of both slope combo boxes in each crossover strip. Split at '|', the string gives ten
// entries. Both boxes set position 9, which a combo box takes as its zero-based ItemIndex, so they
// start on the tenth and last entry, "LK -24". Adding or removing an entry changes which one index
// 9 selects.
constexpr const char* kSlopes = "BW -6|BL -6|BW -12|BL -12|LK -12|BW -18|BL -18|BW -24|BL -24|LK -24";

// One channel strip: 8 side by side fill the 992 px sub-page.
constexpr GeometryRule Strip{.left = 0, .top = 20, .width = 122, .height = 250, .stepX = 124};

// The crossover plots stand four abreast, 267 px apart; I-L and M-P share
// the places.
QRect PlotPlace(int i, int)
{
    return QRect(12 + 267 * (i % 4), 22, 276, 255);
}
// Places each plot's caption 40 px right of its plot's left edge (52 against 12), on the same 267
// px pitch. It runs from y 3 to 19, just above the plots' top at 22. For example, i = 2 gives x =
// 52 + 534 = 586. As with the plots, the Dante 1 and Dante 5 captions share one spot; the MNOP row
// starts hidden.
QRect PlotCaptionPlace(int i, int)
{
    return QRect(52 + 267 * (i % 4), 3, 276, 16);
}

// The MNOP plots and captions start hidden on the same spots as the IJKL ones. Their captions use
// captionOf because "%n" is i + 1 and would print Dante 1-4 again for i = 0..3. The four worded
// selector buttons get y = int(44.5 * (i + 1) + 45): 89, 134, 178 and 223, below InGain at 45. All
// five share group 1 with Tags 0-4. Strip puts eight 122 px strips 124 px apart, so the last spans
// 868-990 of the 992 px sub-page. The high-cut faders start at their max of 300, the low-cut ones
// at 0.
const ControlFamily kTable[] = {
    // Graph region: the three graph panels, the crossover one in front.
    {.base = "rzgFftDanteDelay", .kind = K::Panel, .parent = "rzgFftDante",
     .geometry = {0, 0, 1112, 284}},
    {.base = "rzgFftDanteXover", .kind = K::Panel, .parent = "rzgFftDante",
     .geometry = {0, 0, 1112, 282}},
    {.base = "fftDrawOut", .members = {.letters = "IJKL"}, .kind = K::ResponsePlot,
     .parent = "rzgFftDanteXover", .tag = {.first = 34, .step = 1}, .geometry = {.of = PlotPlace}},
    {.base = "fftDrawOut", .members = {.letters = "MNOP"}, .kind = K::ResponsePlot,
     .parent = "rzgFftDanteXover", .tag = {.first = 38, .step = 1}, .geometry = {.of = PlotPlace},
     .look = {.hidden = true}},
    {.base = "lbFftChannelOut", .members = {.letters = "IJKL"}, .kind = K::Label,
     .parent = "rzgFftDanteXover", .tag = {.first = 34, .step = 1},
     .geometry = {.of = PlotCaptionPlace}, .look = {.caption = "Dante %n", .style = TextStyle::Title}},
    {.base = "lbFftChannelOut", .members = {.letters = "MNOP"}, .kind = K::Label,
     .parent = "rzgFftDanteXover", .tag = {.first = 38, .step = 1}, .geometry = {.of = PlotCaptionPlace},
     .look = {.hidden = true, .style = TextStyle::Title,
              .captionOf = [](int i, int) { return (const char*[]){"Dante 5", "Dante 6", "Dante 7", "Dante 8"}[i]; }}},
    {.base = "rzbDanteLeft", .kind = K::BmpButton, .parent = "rzgFftDanteXover",
     .tag = {.first = 0}, .geometry = {50, 13, 50, 18}, .look = {.caption = "<"}},
    {.base = "rzbDanteRight", .kind = K::BmpButton, .parent = "rzgFftDanteXover",
     .tag = {.first = 1}, .geometry = {1020, 13, 50, 18}, .look = {.caption = ">"}},

    // Parameter region: the sub-page panels, InGain in front, and the selector.
    {.base = "rzgDanteOutGain", .kind = K::Panel, .parent = "rzgParamDante", .geometry = {4, 6, 992, 276}},
    {.base = "rzgDanteXover", .kind = K::Panel, .parent = "rzgParamDante", .geometry = {4, 6, 992, 276}},
    {.base = "rzgDanteDelay", .kind = K::Panel, .parent = "rzgParamDante", .geometry = {4, 6, 990, 276}},
    {.base = "rzgDanteInGain", .kind = K::Panel, .parent = "rzgParamDante", .geometry = {4, 6, 992, 276}},
    {.base = "rzgDanteFunSel", .kind = K::Panel, .parent = "rzgParamDante", .geometry = {1004, 6, 72, 273}},
    {.base = "lbCompSelect", .kind = K::Label, .parent = "rzgDanteFunSel",
     .geometry = {4, 14, 64, 18}, .look = {.caption = "Select", .style = TextStyle::Title}},
    // One group: InGain down at start.
    {.base = "rzbDanteSelInGain", .kind = K::BmpButton, .parent = "rzgDanteFunSel", .tag = {.first = 0},
     .geometry = {12, 45, 50, 24},
     .look = {.caption = "InGain", .group = 1, .down = true, .style = TextStyle::Small}},
    {.base = "rzbDanteSel", .members = {.words = "OutGain Xover Comp Delay"}, .kind = K::BmpButton,
     .parent = "rzgDanteFunSel", .tag = {.first = 1, .step = 1},
     .geometry = {.of = [](int i, int) { return QRect(12, static_cast<int>(44.5 * (i + 1) + 45), 50, 24); }},
     .look = {.caption = "%1", .group = 1, .style = TextStyle::Small}},

    // InGain: one strip per Dante input, Tag the channel 16-23.
    {.base = "lbDanteGainIn", .kind = K::Label, .parent = "rzgDanteInGain",
     .geometry = {8, 2, 400, 16}, .look = {.caption = "Dante Input", .style = TextStyle::Title}},
    {.base = "rzgGainIn", .members = {.letters = kDanteIn8}, .kind = K::Panel, .parent = "rzgDanteInGain",
     .tag = {.first = 16, .step = 1}, .geometry = Strip},
    {.base = "lbGainBackupIn", .members = {.letters = kDanteIn8}, .kind = K::Label, .parent = "rzgGainIn%1",
     .tag = {.first = 16, .step = 1}, .geometry = {4, 4, 114, 16},
     .look = {.caption = "Dante %n", .style = TextStyle::Title}},
    {.base = "isGainBackupIn", .members = {.letters = kDanteIn8}, .kind = K::TrackBar, .parent = "rzgGainIn%1",
     .tag = {.first = 16, .step = 1}, .geometry = {24, 24, 36, 170},
     .look = {.min = -280, .max = 120, .pageSize = kGainPage}},
    {.base = "pbLevelBackupIn", .members = {.letters = kDanteIn8}, .kind = K::LevelBar, .parent = "rzgGainIn%1",
     .tag = {.first = 16, .step = 1}, .geometry = {72, 30, 14, 160}, .look = {.max = 8}},
    {.base = "cvdGainBackupIn", .members = {.letters = kDanteIn8}, .kind = K::ValueBox, .parent = "rzgGainIn%1",
     .tag = {.first = 16, .step = 1}, .geometry = {11, 198, 100, 20},
     .look = {.caption = "+0.0dB", .style = TextStyle::Value}},
    {.base = "rzbPhaseBackupIn", .members = {.letters = kDanteIn8}, .kind = K::BmpButton, .parent = "rzgGainIn%1",
     .tag = {.first = 16, .step = 1}, .geometry = {6, 223, 54, 22},
     .look = {.caption = "Normal", .group = 1, .allowAllUp = true}},
    {.base = "rzbMuteBackupIn", .members = {.letters = kDanteIn8}, .kind = K::BmpButton, .parent = "rzgGainIn%1",
     .tag = {.first = 16, .step = 1}, .geometry = {62, 223, 54, 22},
     .look = {.caption = "Mute", .group = 2, .allowAllUp = true}},

    // OutGain: one strip per Dante output, Tag the channel 34-41.
    {.base = "lbDanteGainOut", .kind = K::Label, .parent = "rzgDanteOutGain",
     .geometry = {8, 2, 400, 16}, .look = {.caption = "Dante Output", .style = TextStyle::Title}},
    {.base = "rzgGainOut", .members = {.letters = kDanteOut8}, .kind = K::Panel, .parent = "rzgDanteOutGain",
     .tag = {.first = 34, .step = 1}, .geometry = Strip},
    {.base = "lbGainBackupOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "rzgGainOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {4, 4, 114, 16},
     .look = {.caption = "Dante %n", .style = TextStyle::Title}},
    {.base = "isGainBackupOut", .members = {.letters = kDanteOut8}, .kind = K::TrackBar, .parent = "rzgGainOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {20, 24, 36, 170},
     .look = {.min = -280, .max = 120, .pageSize = kGainPage}},
    {.base = "pbLimitBackupOut", .members = {.letters = kDanteOut8}, .kind = K::LevelBar, .parent = "rzgGainOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {66, 26, 14, 10}, .look = {.min = 0, .max = 1}},
    {.base = "pbLevelBackupOut", .members = {.letters = kDanteOut8}, .kind = K::LevelBar, .parent = "rzgGainOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {66, 40, 14, 150}, .look = {.max = 8}},
    {.base = "cvdGainBackupOut", .members = {.letters = kDanteOut8}, .kind = K::ValueBox, .parent = "rzgGainOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {11, 198, 100, 20},
     .look = {.caption = "+0.0dB", .style = TextStyle::Value}},
    {.base = "rzbPhaseBackupOut", .members = {.letters = kDanteOut8}, .kind = K::BmpButton, .parent = "rzgGainOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {6, 223, 54, 22},
     .look = {.caption = "Normal", .group = 1, .allowAllUp = true}},
    {.base = "rzbMuteBackupOut", .members = {.letters = kDanteOut8}, .kind = K::BmpButton, .parent = "rzgGainOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {62, 223, 54, 22},
     .look = {.caption = "Mute", .group = 2, .allowAllUp = true}},

    // Xover: the low cut (high-pass) on the left half of each strip, the high
    // cut (low-pass) on the right.
    {.base = "rzgXoverOut", .members = {.letters = kDanteOut8}, .kind = K::Panel, .parent = "rzgDanteXover",
     .tag = {.first = 34, .step = 1}, .geometry = {.left = 0, .top = 14, .width = 122, .height = 256, .stepX = 124}},
    {.base = "lbXoverOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {4, 3, 114, 16},
     .look = {.caption = "Dante %n", .style = TextStyle::Title}},
    {.base = "lbLowCutFreqOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {3, 21, 57, 14}, .look = {.caption = "HighPass", .style = TextStyle::Small}},
    {.base = "lbHighCutFreqOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {62, 21, 57, 14}, .look = {.caption = "LowPass", .style = TextStyle::Small}},
    {.base = "isLowCutFreqOut", .members = {.letters = kDanteOut8}, .kind = K::TrackBar, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {14, 36, 34, 118},
     .look = {.min = 0, .max = 300, .pageSize = kFreqPage}},
    {.base = "isHighCutFreqOut", .members = {.letters = kDanteOut8}, .kind = K::TrackBar, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {73, 36, 34, 118},
     .look = {.min = 0, .max = 300, .position = 300, .pageSize = kFreqPage}},
    {.base = "cvdLowCutFreqOut", .members = {.letters = kDanteOut8}, .kind = K::ValueBox, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {3, 156, 57, 18}, .look = {.caption = "19.7Hz", .style = TextStyle::Small}},
    {.base = "cvdHighCutFreqOut", .members = {.letters = kDanteOut8}, .kind = K::ValueBox, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {62, 156, 57, 18}, .look = {.caption = "20.16KHz", .style = TextStyle::Small}},
    {.base = "lbLowCutSlopOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {3, 177, 57, 14}, .look = {.caption = "Slope", .style = TextStyle::Small}},
    {.base = "lbHighCutSlopOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {62, 177, 57, 14}, .look = {.caption = "Slope", .style = TextStyle::Small}},
    {.base = "rzcLowCutSlopOut", .members = {.letters = kDanteOut8}, .kind = K::ComboBox, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {3, 192, 57, 20},
     .look = {.position = 9, .items = kSlopes, .style = TextStyle::Small}},
    {.base = "rzcHighCutSlopOut", .members = {.letters = kDanteOut8}, .kind = K::ComboBox, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {62, 192, 57, 20},
     .look = {.position = 9, .items = kSlopes, .style = TextStyle::Small}},
    {.base = "rzbLowCutBypassOut", .members = {.letters = kDanteOut8}, .kind = K::BmpButton, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {3, 218, 57, 22},
     .look = {.caption = "Bypass", .group = 1, .allowAllUp = true}},
    {.base = "rzbHighCutBypassOut", .members = {.letters = kDanteOut8}, .kind = K::BmpButton, .parent = "rzgXoverOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {62, 218, 57, 22},
     .look = {.caption = "Bypass", .group = 2, .allowAllUp = true}},

    // Delay: a speaker row per Dante output above, a fader strip below.
    {.base = "lbFftDanteDelay", .kind = K::Label, .parent = "rzgFftDanteDelay", .geometry = {12, 3, 1055, 18},
     .look = {.caption = "Dante Output Delay", .style = TextStyle::Title}},
    {.base = "plFftDanteDelay", .kind = K::Panel, .parent = "rzgFftDanteDelay", .geometry = {12, 24, 1055, 234}},
    {.base = "lbDelayShowOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "plFftDanteDelay",
     .tag = {.first = 34, .step = 1}, .geometry = {.left = 2, .top = 8, .width = 56, .height = 16, .stepY = 28},
     .look = {.caption = "Dante %n", .style = TextStyle::Small}},
    {.base = "lbDelayLineOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "plFftDanteDelay",
     .tag = {.first = 34, .step = 1}, .geometry = {.left = 60, .top = 2, .width = 990, .height = 26, .stepY = 28},
     .look = {.style = TextStyle::Dark}},
    {.base = "imDelayOut", .members = {.letters = kDanteOut8}, .kind = K::Image, .parent = "plFftDanteDelay",
     .tag = {.first = 34, .step = 1}, .geometry = {.left = 60, .top = 3, .width = 30, .height = 30, .stepY = 28},
     .look = {.picture = "speaker"}},
    {.base = "lbFftDelayTimeOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "plFftDanteDelay",
     .tag = {.first = 34, .step = 1}, .geometry = {.left = 90, .top = 10, .width = 70, .height = 16, .stepY = 28},
     .look = {.caption = "0.00ms", .style = TextStyle::Small}},
    // The faders are 30 px taller than on the Delay page: the strips reach
    // higher than the other sub-pages' so the delay box still fits below.
    {.base = "rzgDelayOut", .members = {.letters = kDanteOut8}, .kind = K::Panel, .parent = "rzgDanteDelay",
     .tag = {.first = 34, .step = 1}, .geometry = {.left = 0, .top = 8, .width = 122, .height = 262, .stepX = 124}},
    {.base = "lbDelayOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "rzgDelayOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {4, 3, 114, 16},
     .look = {.caption = "Dante %n", .style = TextStyle::Title}},
    {.base = "isDelayOut", .members = {.letters = kDanteOut8}, .kind = K::TrackBar, .parent = "rzgDelayOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {41, 22, 40, 210},
     .look = {.min = 0, .max = 32640, .pageSize = 6}},
    {.base = "cvdDelayOut", .members = {.letters = kDanteOut8}, .kind = K::ValueBox, .parent = "rzgDelayOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = {8, 236, 106, 22},
     .look = {.caption = "0.000 ms", .style = TextStyle::Value}},
};

} // namespace

// Gives the builder the whole table as a span. The array has static storage, so the span stays
// valid while the program runs. The panels rzgFftDanteComp and rzgDanteComp come from
// DanteCompTable, not from this table, and are meant to lie behind the sub-pages built here.
std::span<const ControlFamily> DantePageTable()
{
    // The span's size is the array length, so rows added to kTable are picked up with no count to
    // update.
    return kTable;
}

} // namespace layout
