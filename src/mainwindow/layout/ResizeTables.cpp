/*
 * Holds the window's resize rules as static arrays behind span getters. kHeight reads X and kWidth
 * reads DX, while kMenuStrip and most of kMatrixArrange read only the Dante flag D. Many constants
 * equal the layout tables' design places, so at X = DX = 0 those rules give the places back. For
 * example, pbMatrix Left P3(1, 1, 463) gives 463, and plMatrixIn Top Q27(14.5, 3.0, 1, 1) gives
 * InputRow's trunc(14.5 k + 3). A rule with base "" and a words list names each word alone, as
 * ForEachMember builds base plus word.
 */
#include "mainwindow/layout/ResizeTables.h"

#include "mainwindow/layout/MainLayoutTables.h"

namespace layout {

namespace {

using P = Property;

// V + b, V div d + b, (n V) div d + b.
constexpr Formula Plus(int b) { return {.b = double(b), .n = 1}; }
// Div(9, 54) at X = 90 gives 90 div 9 + 54 = 64. Plus, Div and Mul set n so that V counts, and
// leave ke = ko = 0 so the last term stays 0.
constexpr Formula Div(int d, int b) { return {.b = double(b), .n = 1, .d = d}; }
// Mul(8, 9, 185) at X = 90 gives 720 div 9 + 185 = 265. A meter bar whose top moves by X div 9 and
// whose height grows by eight ninths of X therefore has its bottom follow X, up to rounding.
constexpr Formula Mul(int n, int d, int b) { return {.b = double(b), .n = n, .d = d}; }
// p = DX div 3 in the block diagram's width rules: (n p) div d + b.
constexpr Formula P3(int n, int d, int b) { return {.b = double(b), .pre = 3, .n = n, .d = d}; }
// q = X div 27 in its height rules: trunc(a i + b) + q (ke i + ko).
constexpr Formula Q27(double a, double b, int ke, int ko) { return {.a = a, .b = b, .e = 27, .ke = ke, .ko = ko}; }

// Graph panels named as whole words. They get the same height and width rules as the per-channel
// rzgFftIn and rzgFftOut panels.
constexpr const char* kGraphPanels =
    "rzgFftGain rzgFftGainIn rzgFftGainOut rzgFftDelay rzgFftComp rzgFftGate rzgFftEff rzgFftAux "
    "rzgFftDante rzgFftDanteDelay";
// All ten move down with X. Only rzgParamEff, rzgParamAux and rzgParamDante also grow taller. The
// width table shifts seven of them to DX div 2 + 20 and those three to DX div 2 + 16.
constexpr const char* kParamPanels =
    "rzgParamGain rzgParamDelay rzgParamComp rzgParamGate rzgParamMatrix rzgParamEff rzgParamAux "
    "rzgParamDante rzgParamInA rzgParamOutA";
// The four bus plots, sized by the same numbers as the per-channel fftDrawIn and fftDrawOut plots.
constexpr const char* kBusPlots = "fftDrawGainIn fftDrawGainOut fftDrawEff fftDrawAux";
// Letters A-X: the 24 input and Dante-input rows of the block diagram. The Aux and Eff rows have
// word rules of their own.
constexpr const char* kSourceRows = "ABCDEFGHIJKLMNOPQRSTUVWX";

// A level meter's scale: label k of 1-9 at (k X) div 9 + its place.
#define SCALE(l1, l2, l3, l4, l5, l6, l7, l8, l9, suffix, letters_, t1, t2, t3, t4, t5, t6, t7, t8, t9)        \
    {l1 suffix, letters_, nullptr, P::Top, Extra::X, Mul(1, 9, t1)},                                           \
    {l2 suffix, letters_, nullptr, P::Top, Extra::X, Mul(2, 9, t2)},                                           \
    {l3 suffix, letters_, nullptr, P::Top, Extra::X, Mul(3, 9, t3)},                                           \
    {l4 suffix, letters_, nullptr, P::Top, Extra::X, Mul(4, 9, t4)},                                           \
    {l5 suffix, letters_, nullptr, P::Top, Extra::X, Mul(5, 9, t5)},                                           \
    {l6 suffix, letters_, nullptr, P::Top, Extra::X, Mul(6, 9, t6)},                                           \
    {l7 suffix, letters_, nullptr, P::Top, Extra::X, Mul(7, 9, t7)},                                           \
    {l8 suffix, letters_, nullptr, P::Top, Extra::X, Mul(8, 9, t8)},                                           \
    {l9 suffix, letters_, nullptr, P::Top, Extra::X, Mul(9, 9, t9)}
// Nine scale labels, with label k at (k X) div 9 + t_k. The string literals join, so "lbClip"
// "CompOut" names lbClipCompOut, and with kIn16 it names lbClipCompOutA to lbClipCompOutP. At X =
// 18 the first label moves 2 and the ninth (lbN60) moves 18.
#define COMP_SCALE(suffix, letters_, t1, t2, t3, t4, t5, t6, t7, t8, t9)                                      \
    SCALE("lbLimit", "lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN30", "lbN60", suffix, letters_,     \
          t1, t2, t3, t4, t5, t6, t7, t8, t9)
// The gate meter's scale uses the same ninths but a different label set: lbN20 is added and
// lbLimit dropped. Its places are fixed at 36-222 for both the shared meter and the per-input
// ones.
#define GATE_SCALE(suffix, letters_)                                                                          \
    SCALE("lbClip", "lb12", "lb5", "lb0", "lbN5", "lbN15", "lbN20", "lbN30", "lbN60", suffix, letters_,       \
          36, 59, 82, 105, 129, 152, 175, 198, 222)

// rzgMain is 629 + X tall. For delay row i = 2 at X = 80: trunc(28 × 2 + 3) + (80 div 8) × 3 = 89.
// The diagram's rows step by q = X div 27: source i = 3 at X = 54 gets trunc(14.5 × 3 + 3) + 2 × 4
// = 54. Source P ends at 220 + 16q, Aux sits at 235 + 17q, Eff at 249 + 18q and the first Dante
// input at 264 + 19q. Each row therefore gains one q over the row above, and the Aux and Eff rows
// stay between the sources and the Dante inputs.
const ResizeRule kHeight[] = {
    // Body and page panels.
    {"rzgMain", nullptr, nullptr, P::Height, Extra::X, Plus(629)},
    {"", nullptr, kGraphPanels, P::Height, Extra::X, Plus(284)},
    {"rzgFftIn", kIn16, nullptr, P::Height, Extra::X, Plus(284)},
    {"rzgFftOut", kOut8, nullptr, P::Height, Extra::X, Plus(284)},
    {"", nullptr, "rzgFftDanteXover rzgFftDanteComp", P::Height, Extra::X, Plus(282)},
    {"", nullptr, kBusPlots, P::Height, Extra::X, Plus(255)},
    {"fftDrawIn", kIn16, nullptr, P::Height, Extra::X, Plus(255)},
    {"fftDrawOut", kIn16, nullptr, P::Height, Extra::X, Plus(255)},
    {"", nullptr, kParamPanels, P::Top, Extra::X, Plus(292)},
    {"", nullptr, "rzgParamEff rzgParamAux rzgParamDante", P::Height, Extra::X, Plus(282)},
    {"", nullptr, "plFftDelayOutAH plFftDanteDelay", P::Height, Extra::X, Plus(234)},
    {"", nullptr, "ipComp ipGate ipDanteComp", P::Height, Extra::X, Plus(230)},
    {"", nullptr, "imLeftUpBase imRightUpBase", P::Height, Extra::X, Plus(256)},
    {"", nullptr, "imLeftDownBase imRightDownBase", P::Top, Extra::X, Plus(256)},
    {"rzgPreset", nullptr, nullptr, P::Top, Extra::X, Plus(626)},

    // Level meters: panels, bars and scales in ninths of X.
    {"", nullptr, "plLevelCompOut plLevelDanteCompOut plLevelGateIn", P::Height, Extra::X, Plus(247)},
    {"plLevelCompOut", kIn16, nullptr, P::Height, Extra::X, Plus(247)},
    {"plLevelGateIn", kIn16, nullptr, P::Height, Extra::X, Plus(247)},
    {"", nullptr, "pbLevelCompOut pbLevelDanteCompOut", P::Top, Extra::X, Div(9, 54)},
    {"", nullptr, "pbLevelCompOut pbLevelDanteCompOut", P::Height, Extra::X, Mul(8, 9, 185)},
    {"", nullptr, "pbLimitCompOut pbLimitDanteCompOut", P::Height, Extra::X, Div(9, 22)},
    COMP_SCALE("CompOut", nullptr, 32, 56, 79, 102, 124, 149, 172, 195, 219),
    COMP_SCALE("DanteCompOut", nullptr, 32, 56, 79, 102, 124, 149, 172, 195, 219),
    {"pbLevelCompOut", kIn16, nullptr, P::Top, Extra::X, Div(9, 55)},
    {"pbLevelCompOut", kIn16, nullptr, P::Height, Extra::X, Mul(8, 9, 185)},
    {"pbLimitCompOut", kIn16, nullptr, P::Height, Extra::X, Div(9, 22)},
    COMP_SCALE("CompOut", kIn16, 35, 58, 81, 105, 128, 151, 175, 198, 222),
    {"pbLevelGateIn", nullptr, nullptr, P::Top, Extra::X, Div(9, 32)},
    {"pbLevelGateIn", nullptr, nullptr, P::Height, Extra::X, Mul(8, 9, 208)},
    {"pbLevelGateIn", kIn16, nullptr, P::Top, Extra::X, Div(9, 32)},
    {"pbLevelGateIn", kIn16, nullptr, P::Height, Extra::X, Mul(8, 9, 208)},
    GATE_SCALE("GateIn", nullptr),
    GATE_SCALE("GateIn", kIn16),

    // Delay rows, r the row of the output in its page: (X div 8)(r + 1) + 28 r + c.
    {"imDelayOut", kOut8, nullptr, P::Top, Extra::X, {.a = 28, .b = 3, .e = 8, .ke = 1, .ko = 1}},
    {"imDelayOut", kDanteOut8, nullptr, P::Top, Extra::X, {.a = 28, .b = 3, .e = 8, .ke = 1, .ko = 1}},
    {"lbDelayLineOut", kOut8, nullptr, P::Top, Extra::X, {.a = 28, .b = 2, .e = 8, .ke = 1, .ko = 1}},
    {"lbDelayLineOut", kDanteOut8, nullptr, P::Top, Extra::X, {.a = 28, .b = 2, .e = 8, .ke = 1, .ko = 1}},
    {"lbDelayShowOut", kOut8, nullptr, P::Top, Extra::X, {.a = 28, .b = 8, .e = 8, .ke = 1, .ko = 1}},
    {"lbDelayShowOut", kDanteOut8, nullptr, P::Top, Extra::X, {.a = 28, .b = 8, .e = 8, .ke = 1, .ko = 1}},

    // Block diagram (q = X div 27).
    {"rzgFftMatrix", nullptr, nullptr, P::Height, Extra::X, Plus(262)},
    {"rzgFftMatrixSlider", nullptr, nullptr, P::Height, Extra::X, Plus(380)},
    {"rzbMatrixUp", nullptr, nullptr, P::Top, Extra::X, Plus(72)},
    {"rzbMatrixDown", nullptr, nullptr, P::Top, Extra::X, Plus(126)},
    {"pbMatrix", nullptr, nullptr, P::Top, Extra::X, Div(18, 3)},
    {"pbMatrix", nullptr, nullptr, P::Height, Extra::X, Plus(630)},
    {"plMatrixIn", kIn16, nullptr, P::Top, Extra::X, Q27(14.5, 3.0, 1, 1)},
    // Dante input k = 16 + i: trunc(14.5 (k + 2) + 3.0) + (k + 3) q.
    {"plMatrixIn", kDanteIn8, nullptr, P::Top, Extra::X, Q27(14.5, 264.0, 1, 19)},
    {"plMatrixAux", nullptr, nullptr, P::Top, Extra::X, Q27(0, 235.0, 0, 17)},
    {"plMatrixEff", nullptr, nullptr, P::Top, Extra::X, Q27(0, 249.5, 0, 18)},
    // trunc((28 - 5.5 D) j + 8.0) + (j + 1)(X div 17).
    {"plMatrixOut", kIn16, nullptr, P::Top, Extra::X, {.a = 28, .aD = -5.5, .b = 8, .e = 17, .ke = 1, .ko = 1}},
    {"AuxMixLine1", nullptr, nullptr, P::Height, Extra::X, Q27(0, 235, 0, 16)},
    {"AuxMixLine2", nullptr, nullptr, P::Top, Extra::X, Q27(0, 232.5, 0, 17)},
    {"AuxMixLine5", nullptr, nullptr, P::Top, Extra::X, Q27(0, 230, 0, 16)},
    {"AuxMixLine5", nullptr, nullptr, P::Height, Extra::X, Q27(0, 23, 0, 1)},
};

// A block of the diagram's rows: the label and its frame get the same rule.
#define BLOCK_LEFT(block, letters_, rule)                                                                     \
    {"lbMatrix" block, letters_, nullptr, P::Left, Extra::DX, rule},                                           \
    {"spMatrix" block, letters_, nullptr, P::Left, Extra::DX, rule}
// Paired with BLOCK_LEFT, it keeps each caption over its frame. Each macro expands to two rules,
// the label's first, then the frame's.
#define BLOCK_WIDTH(block, letters_, rule)                                                                    \
    {"lbMatrix" block, letters_, nullptr, P::Width, Extra::DX, rule},                                          \
    {"spMatrix" block, letters_, nullptr, P::Width, Extra::DX, rule}

// The diagram's rows stay end to end as DX grows. At DX = 30 (p = 10) the source rows span 48 to
// 48 + 425 = 473, pbMatrix starts at 473 and is 107 wide, and the output rows start at 561 + 20 =
// 581. Inside a source row at p = 56, GainIn sits at 77 + 14 = 91 and DelayIn at 362 + 49 = 411,
// both 58 wide, so DelayIn ends at 469, inside the 471 px row. A Dante crossover plot in column i
// = 2 at DX = 40 sits at 267 × 2 + 12 + 20 = 566 and is 276 + 10 wide.
const ResizeRule kWidth[] = {
    // Bars and page panels.
    {"rzgFunction", nullptr, nullptr, P::Width, Extra::DX, Plus(1115)},
    {"rzbMenuLink", nullptr, nullptr, P::Left, Extra::DX, Plus(1052)},
    {"rzgIpSelect", nullptr, nullptr, P::Left, Extra::DX, Plus(850)},
    {"rzgMain", nullptr, nullptr, P::Width, Extra::DX, Plus(1112)},
    {"", nullptr, kGraphPanels, P::Width, Extra::DX, Plus(1112)},
    {"rzgFftIn", kIn16, nullptr, P::Width, Extra::DX, Plus(1112)},
    {"rzgFftOut", kOut8, nullptr, P::Width, Extra::DX, Plus(1112)},
    {"", nullptr, "rzgFftDanteXover rzgFftDanteComp", P::Width, Extra::DX, Plus(1112)},
    {"", nullptr, kBusPlots, P::Width, Extra::DX, Plus(1070)},
    {"fftDrawIn", kIn16, nullptr, P::Width, Extra::DX, Plus(1070)},
    {"fftDrawOut", kOut8, nullptr, P::Width, Extra::DX, Plus(1070)},
    {"", nullptr, "rzgParamGain rzgParamDelay rzgParamComp rzgParamGate rzgParamMatrix rzgParamInA rzgParamOutA",
     P::Left, Extra::DX, Div(2, 20)},
    {"", nullptr, "rzgParamEff rzgParamAux rzgParamDante", P::Left, Extra::DX, Div(2, 16)},
    {"", nullptr, "rzgFftShowChIn rzgFftShowChOut", P::Left, Extra::DX, Div(2, 170)},
    {"rzgFftShowChIn", kIn16, nullptr, P::Left, Extra::DX, Div(2, 400)},
    {"rzgFftShowChOut", kOut8, nullptr, P::Left, Extra::DX, Div(2, 400)},
    {"vrbEqBypassIn", kIn16, nullptr, P::Left, Extra::DX, Plus(782)},
    {"vrbEqBypassOut", kOut8, nullptr, P::Left, Extra::DX, Plus(782)},
    {"vrbEqResetIn", kIn16, nullptr, P::Left, Extra::DX, Plus(857)},
    {"vrbEqResetOut", kOut8, nullptr, P::Left, Extra::DX, Plus(857)},
    {"vrbEqShowAllIn", kIn16, nullptr, P::Left, Extra::DX, Plus(934)},
    {"vrbEqShowAllOut", kOut8, nullptr, P::Left, Extra::DX, Plus(934)},
    {"", nullptr, "vrbEqBypassAux vrbEqBypassEff", P::Left, Extra::DX, Plus(776)},
    {"", nullptr, "vrbEqResetAux vrbEqResetEff", P::Left, Extra::DX, Plus(857)},
    {"", nullptr, "vrbEqShowAllAux vrbEqShowAllEff", P::Left, Extra::DX, Plus(934)},
    {"", nullptr, "imRightUpBase imRightDownBase", P::Left, Extra::DX, Plus(1077)},
    {"", nullptr, "imLeftUpBase imLeftDownBase", P::Width, Extra::DX, Plus(1082)},
    {"rzgPreset", nullptr, nullptr, P::Left, Extra::DX, Div(2, 10)},

    // Delay, Comp, Gate and Dante pages.
    {"", nullptr, "plFftDelayOutAH lbFftDelayOut plFftDanteDelay lbFftDanteDelay", P::Width, Extra::DX, Plus(1055)},
    {"lbFftDelayIn", nullptr, nullptr, P::Width, Extra::DX, Div(2, 520)},
    {"lbDelayLineOut", kOut8, nullptr, P::Width, Extra::DX, Plus(1006)},
    {"lbDelayLineOut", kDanteOut8, nullptr, P::Width, Extra::DX, Plus(990)},
    {"", nullptr, "ipComp ipDanteComp", P::Width, Extra::DX, Plus(587)},
    {"", nullptr, "lbCompName lbDanteCompName", P::Width, Extra::DX, Plus(538)},
    {"ipGate", nullptr, nullptr, P::Width, Extra::DX, Plus(288)},
    {"lbGateName", nullptr, nullptr, P::Width, Extra::DX, Plus(236)},
    {"plLevelCompOut", kOut8, nullptr, P::Left, Extra::DX, {.a = 53, .b = 659, .n = 1}},
    {"plLevelCompOut", kDanteOut8, nullptr, P::Left, Extra::DX, {.a = 53, .b = 659, .n = 1}},
    {"plLevelGateIn", kIn16, nullptr, P::Left, Extra::DX, {.a = 45, .b = 355, .n = 1}},
    {"rzbDanteRight", nullptr, nullptr, P::Left, Extra::DX, Plus(1020)},

    // Dante crossover plots, c the column in the group of four.
    {"fftDrawOut", "IJKL", nullptr, P::Left, Extra::DX, {.a = 267, .b = 12, .ni = 1, .d = 4}},
    {"fftDrawOut", "MNOP", nullptr, P::Left, Extra::DX, {.a = 267, .b = 12, .ni = 1, .d = 4}},
    {"fftDrawOut", kDanteOut8, nullptr, P::Width, Extra::DX, Div(4, 276)},
    {"lbFftChannelOut", "IJKL", nullptr, P::Left, Extra::DX, {.a = 267, .b = 52, .ni = 1, .d = 4}},
    {"lbFftChannelOut", "MNOP", nullptr, P::Left, Extra::DX, {.a = 267, .b = 52, .ni = 1, .d = 4}},
    {"lbFftChannelOut", kDanteOut8, nullptr, P::Width, Extra::DX, Div(4, 276)},

    // Block diagram (p = DX div 3).
    {"rzgFftMatrix", nullptr, nullptr, P::Width, Extra::DX, Plus(1112)},
    {"rzgFftMatrixSlider", nullptr, nullptr, P::Width, Extra::DX, Plus(1060)},
    {"", nullptr, "rzbMatrixUp rzbMatrixDown", P::Left, Extra::DX, Plus(1066)},
    {"pbMatrix", nullptr, nullptr, P::Left, Extra::DX, P3(1, 1, 463)},
    {"pbMatrix", nullptr, nullptr, P::Width, Extra::DX, P3(1, 1, 97)},
    {"plMatrixIn", kSourceRows, nullptr, P::Width, Extra::DX, P3(1, 1, 415)},
    {"", nullptr, "plMatrixAux plMatrixEff", P::Width, Extra::DX, P3(1, 1, 415)},
    {"plMatrixOut", kIn16, nullptr, P::Left, Extra::DX, Mul(2, 3, 561)},
    {"plMatrixOut", kIn16, nullptr, P::Width, Extra::DX, P3(1, 1, 510)},
    {"AuxMixLine1", nullptr, nullptr, P::Left, Extra::DX, P3(1, 1, 434)},
    {"AuxMixLine2", nullptr, nullptr, P::Left, Extra::DX, Div(8, 148)},
    {"AuxMixLine2", nullptr, nullptr, P::Width, Extra::DX, Div(5, 290)},
    {"", nullptr, "AuxMixLine3 EffecfMixLine3 AuxMixLine4 EffectMixLine4", P::Left, Extra::DX, Div(8, 99)},
    {"AuxMixLine4", nullptr, nullptr, P::Width, Extra::DX, Div(8, 60)},
    {"EffectMixLine4", nullptr, nullptr, P::Width, Extra::DX, Div(8, 150)},
    {"AuxMixLine5", nullptr, nullptr, P::Left, Extra::DX, Div(8, 147)},

    // Its blocks: in source rows widths grow by p div 7 and places by eighths
    // of p, in output rows by p div 8 and ninths of p.
    {"lbMatrixChNameIn", kSourceRows, nullptr, P::Width, Extra::DX, P3(1, 7, 70)},
    {"lbMatrixNameIn", kSourceRows, nullptr, P::Width, Extra::DX, P3(1, 7, 70)},
    {"", nullptr, "lbMatrixChNameAux lbMatrixChNameEff", P::Width, Extra::DX, P3(1, 7, 70)},
    {"spMatrixNameIn", kSourceRows, nullptr, P::Width, Extra::DX, P3(1, 7, 58)},
    {"lbMatrixChNameIn", kSourceRows, nullptr, P::Left, Extra::DX, P3(1, 8, 0)},
    {"lbMatrixNameIn", kSourceRows, nullptr, P::Left, Extra::DX, P3(1, 8, 0)},
    {"", nullptr, "lbMatrixChNameAux lbMatrixChNameEff", P::Left, Extra::DX, P3(1, 8, 0)},
    {"spMatrixNameIn", kSourceRows, nullptr, P::Left, Extra::DX, P3(1, 8, 0)},
    BLOCK_WIDTH("GainIn", kIn16, P3(1, 7, 50)),
    BLOCK_LEFT("GainIn", kIn16, P3(2, 8, 77)),
    BLOCK_WIDTH("GateIn", kIn16, P3(1, 7, 50)),
    BLOCK_LEFT("GateIn", kIn16, P3(3, 8, 134)),
    BLOCK_WIDTH("HpLpIn", kIn16, P3(1, 7, 50)),
    BLOCK_LEFT("HpLpIn", kIn16, P3(4, 8, 191)),
    BLOCK_WIDTH("PeqIn", kIn16, P3(1, 7, 50)),
    BLOCK_LEFT("PeqIn", kIn16, P3(5, 8, 248)),
    BLOCK_WIDTH("PhaseIn", kIn16, P3(1, 7, 50)),
    BLOCK_LEFT("PhaseIn", kIn16, P3(6, 8, 305)),
    BLOCK_WIDTH("DelayIn", kIn16, P3(1, 7, 50)),
    BLOCK_LEFT("DelayIn", kIn16, P3(7, 8, 362)),
    BLOCK_WIDTH("DanteIn", kDanteIn8, P3(4, 8, 221)),
    BLOCK_LEFT("DanteIn", kDanteIn8, P3(2, 8, 77)),
    BLOCK_WIDTH("GainIn", kDanteIn8, P3(1, 7, 50)),
    BLOCK_LEFT("GainIn", kDanteIn8, P3(6, 8, 305)),
    BLOCK_WIDTH("PhaseIn", kDanteIn8, P3(1, 7, 50)),
    BLOCK_LEFT("PhaseIn", kDanteIn8, P3(7, 8, 362)),
    BLOCK_WIDTH("GainAux", nullptr, P3(1, 7, 50)),
    BLOCK_LEFT("GainAux", nullptr, P3(3, 8, 134)),
    BLOCK_WIDTH("PeqAux", nullptr, P3(1, 7, 50)),
    BLOCK_LEFT("PeqAux", nullptr, P3(4, 8, 191)),
    BLOCK_WIDTH("AutoMixAux", nullptr, P3(1, 7, 50)),
    BLOCK_LEFT("AutoMixAux", nullptr, P3(5, 8, 248)),
    BLOCK_WIDTH("CameraAux", nullptr, P3(1, 7, 50)),
    BLOCK_LEFT("CameraAux", nullptr, P3(6, 8, 305)),
    BLOCK_WIDTH("CompAux", nullptr, P3(1, 7, 50)),
    BLOCK_LEFT("CompAux", nullptr, P3(7, 8, 362)),
    BLOCK_WIDTH("GainEff", nullptr, P3(1, 7, 50)),
    BLOCK_LEFT("GainEff", nullptr, P3(3, 8, 134)),
    BLOCK_WIDTH("EfxEff", nullptr, P3(1, 7, 50)),
    BLOCK_LEFT("EfxEff", nullptr, P3(7, 8, 362)),
    BLOCK_WIDTH("PeqEff", nullptr, P3(3, 7, 164)),
    BLOCK_LEFT("PeqEff", nullptr, P3(4, 8, 191)),
    BLOCK_WIDTH("XoverOut", kIn16, P3(1, 8, 50)),
    BLOCK_LEFT("XoverOut", kIn16, P3(0, 1, 2)),
    BLOCK_WIDTH("PeqOut", kIn16, P3(1, 8, 50)),
    BLOCK_LEFT("PeqOut", kIn16, P3(1, 9, 61)),
    BLOCK_WIDTH("GainOut", kIn16, P3(1, 8, 50)),
    BLOCK_LEFT("GainOut", kIn16, P3(2, 9, 121)),
    BLOCK_WIDTH("CompOut", kIn16, P3(1, 8, 50)),
    BLOCK_LEFT("CompOut", kIn16, P3(3, 9, 180)),
    BLOCK_WIDTH("PhaseOut", kIn16, P3(1, 8, 50)),
    BLOCK_LEFT("PhaseOut", kIn16, P3(4, 9, 240)),
    BLOCK_WIDTH("DelayOut", kIn16, P3(1, 8, 50)),
    BLOCK_LEFT("DelayOut", kIn16, P3(5, 9, 298)),
    BLOCK_WIDTH("MuteOut", kIn16, P3(1, 8, 50)),
    BLOCK_LEFT("MuteOut", kIn16, P3(6, 9, 359)),
    {"lbMatrixNameOut", kIn16, nullptr, P::Width, Extra::DX, P3(1, 8, 80)},
    {"lbMatrixNameOut", kIn16, nullptr, P::Left, Extra::DX, P3(7, 9, 418)},
    {"lbMatrixChNameOut", kIn16, nullptr, P::Width, Extra::DX, P3(1, 8, 80)},
    {"lbMatrixChNameOut", kIn16, nullptr, P::Left, Extra::DX, P3(7, 9, 419)},
    {"spMatrixNameOut", kIn16, nullptr, P::Width, Extra::DX, P3(1, 8, 58)},
    {"spMatrixNameOut", kIn16, nullptr, P::Left, Extra::DX, P3(7, 9, 416)},
};

// Page buttons on the menu strip: Gain, Gate, Comp, Delay and Matrix keep
// their places; the others move one pitch right when the Dante page shows.
const ResizeRule kMenuStrip[] = {
    {"rzbMenuDante", nullptr, nullptr, P::Left, Extra::None, {.b = 200, .bD = 74}},
    {"rzbMenuAux", nullptr, nullptr, P::Left, Extra::None, {.b = 270, .bD = 57}},
    {"rzbMenuEff", nullptr, nullptr, P::Left, Extra::None, {.b = 329, .bD = 57}},
    {"rzbMenuIn", kIn16, nullptr, P::Left, Extra::None, {.a = 57, .b = 387, .bD = 57}},
    {"rzbMenuOut", kOut8, nullptr, P::Left, Extra::None, {.a = 57, .b = 1299, .bD = 57}},
};

// Cross-point rows in columns A-H: 26 px apart without the Dante inputs,
// 18.5 with them; the up-downs one pixel lower.
constexpr Formula Row(int top) { return {.a = 26, .aD = -7.5, .b = double(top + 6), .bD = -6}; }
// Gives the Aux and Eff cells row 8 of the Row formula as a constant. A words list numbers its
// members 0-3, so the a-term could not give them row 8. At D = 1 and top 27: 208 + 33 - 66 = 175,
// the grid table's RowTop(8).
constexpr Formula BusRow(int top) { return {.b = 26.0 * 8 + top + 6, .bD = -7.5 * 8 - 6}; }
// Has no D terms, so at D = 1 it gives 18.5 i + 192, the grid table's DanteRowTop. The QRST and
// UVWX rules are separate so that i restarts at 0 for each half; the same holds for ABCDEFGH and
// IJKLMNOP under Row.
constexpr Formula DanteRow(int top) { return {.a = 26, .aD = -7.5, .b = double(top)}; }

// With D = 1 the fixed rows give the grid table's places. The page buttons go to 50, 92 and 220,
// and Row(27) gives 18.5 i + 27, which is RowTop. With D = 0 the rows are 26 apart, e.g. i = 3 at
// 78 + 33 = 111, and the buttons move to 60, 135 and 210. The cell rules visit only columns A-H,
// through kOut8. plMatrixOut repeats its kHeight rule so that the D change also re-spaces the
// output rows.
const ResizeRule kMatrixArrange[] = {
    {"plMatrixOut", kIn16, nullptr, P::Top, Extra::X, {.a = 28, .aD = -5.5, .b = 8, .e = 17, .ke = 1, .ko = 1}},
    {"rzbMatrixSelAD", nullptr, nullptr, P::Top, Extra::None, {.b = 60, .bD = -10}},
    {"rzbMatrixSelEH", nullptr, nullptr, P::Top, Extra::None, {.b = 135, .bD = -43}},
    {"rzbMatrixClear", nullptr, nullptr, P::Top, Extra::None, {.b = 210, .bD = 10}},
    {"vr%1MatrixOut%2", "ABCDEFGH", nullptr, P::Top, Extra::None, Row(27), kOut8},
    {"vr%1MatrixOut%2", "IJKLMNOP", nullptr, P::Top, Extra::None, Row(27), kOut8},
    {"ed%1MatrixOut%2", "ABCDEFGH", nullptr, P::Top, Extra::None, Row(27), kOut8},
    {"ed%1MatrixOut%2", "IJKLMNOP", nullptr, P::Top, Extra::None, Row(27), kOut8},
    {"ud%1MatrixOut%2", "ABCDEFGH", nullptr, P::Top, Extra::None, Row(28), kOut8},
    {"ud%1MatrixOut%2", "IJKLMNOP", nullptr, P::Top, Extra::None, Row(28), kOut8},
    {"%1MatrixOut%2", nullptr, "vrAux vrEff edAux edEff", P::Top, Extra::None, BusRow(27), kOut8},
    {"%1MatrixOut%2", nullptr, "udAux udEff", P::Top, Extra::None, BusRow(28), kOut8},
    {"vr%1MatrixOut%2", "QRST", nullptr, P::Top, Extra::None, DanteRow(192), kOut8},
    {"vr%1MatrixOut%2", "UVWX", nullptr, P::Top, Extra::None, DanteRow(192), kOut8},
    {"ed%1MatrixOut%2", "QRST", nullptr, P::Top, Extra::None, DanteRow(192), kOut8},
    {"ed%1MatrixOut%2", "UVWX", nullptr, P::Top, Extra::None, DanteRow(192), kOut8},
    {"ud%1MatrixOut%2", "QRST", nullptr, P::Top, Extra::None, DanteRow(193), kOut8},
    {"ud%1MatrixOut%2", "UVWX", nullptr, P::Top, Extra::None, DanteRow(193), kOut8},
};

// The controls listed as Dante only: the diagram's paging arrows, the two Dante column-page
// buttons, the diagram's Dante input and output rows, and the Dante inputs' cells in columns A-H.
const DanteOnly kDanteOnly[] = {
    {"rzbMatrixUp"},
    {"rzbMatrixDown"},
    {"rzbMatrixSelIL"},
    {"rzbMatrixSelMP"},
    {"plMatrixIn", kDanteIn8},
    {"plMatrixOut", kDanteOut8},
    {"vr%1MatrixOut%2", kDanteIn8, kOut8},
    {"ed%1MatrixOut%2", kDanteIn8, kOut8},
    {"ud%1MatrixOut%2", kDanteIn8, kOut8},
};

#undef SCALE
#undef COMP_SCALE
#undef GATE_SCALE
#undef BLOCK_LEFT
#undef BLOCK_WIDTH

} // namespace

// Each getter returns a span over a namespace-scope array, so the span stays valid for the whole
// run.
std::span<const ResizeRule> HeightRules() { return kHeight; }
std::span<const ResizeRule> WidthRules() { return kWidth; }
std::span<const ResizeRule> MenuStripRules() { return kMenuStrip; }
std::span<const ResizeRule> MatrixArrangeRules() { return kMatrixArrange; }
std::span<const DanteOnly> DanteOnlyControls() { return kDanteOnly; }

} // namespace layout
