#include "mainwindow/layout/MainLayoutTables.h"

// The block diagram of the Matrix page: a row of processing blocks per
// source on the left, per output on the right, the routing picture between
// them and the lines of the Aux and Eff buses. Every label is framed by a
// shape of the same place and jumps to its page; its Tag is its channel.
// Places are those of the design size with the Dante rows shown.
namespace layout {

namespace {

using K = ControlKind;

// Source rows 14.5 px apart from 3, the Dante inputs after the two buses;
// output rows 22.5 px apart from 8.
QRect InputRow(int k, int) { return QRect(48, static_cast<int>(14.5 * k + 3.0), 415, 14); }
QRect DanteInputRow(int k, int) { return QRect(48, static_cast<int>(14.5 * (k + 18) + 3.0), 415, 14); }
QRect OutputRow(int j, int) { return QRect(561, static_cast<int>(22.5 * j + 8.0), 510, 18); }

// A block inside a source row, or inside an output row.
constexpr GeometryRule In(int left, int width = 50) { return {left, 1, width, 12}; }
constexpr GeometryRule Out(int left, int width = 50) { return {left, 2, width, 14}; }

constexpr ControlLook Caption(const char* text) { return {.caption = text, .style = TextStyle::Small}; }
constexpr ControlLook kName{.caption = "In%n", .style = TextStyle::Small};

// Frame and label of one block over a family of rows: the shape first, so
// the label lies on it.
#define BLOCK(block, rows, owner, firstTag, place, text)                                                   \
    {.base = "spMatrix" block, .members = {.letters = rows}, .kind = K::Shape, .parent = owner,            \
     .geometry = place},                                                                                   \
    {.base = "lbMatrix" block, .members = {.letters = rows}, .kind = K::Label, .parent = owner,            \
     .tag = {.first = firstTag, .step = 1}, .geometry = place, .look = Caption(text)}
#define BUS_BLOCK(block, owner, busTag, place, text)                                                          \
    {.base = "spMatrix" block, .kind = K::Shape, .parent = owner, .geometry = place},                     \
    {.base = "lbMatrix" block, .kind = K::Label, .parent = owner, .tag = {.first = busTag}, .geometry = place, \
     .look = Caption(text)}

const ControlFamily kTable[] = {
    {.base = "rzgFftMatrixSlider", .kind = K::Panel, .parent = "rzgFftMatrix", .geometry = {4, 0, 1060, 380}},
    {.base = "rzbMatrixUp", .kind = K::BmpButton, .parent = "rzgFftMatrix", .geometry = {1066, 72, 40, 40},
     .look = {.caption = "\u25b2"}},
    {.base = "rzbMatrixDown", .kind = K::BmpButton, .parent = "rzgFftMatrix", .geometry = {1066, 126, 40, 40},
     .look = {.caption = "\u25bc"}},

    // The bus lines lie under the rows: the SEL blocks' common line down to
    // the Aux row, across, and on to the Eff row.
    {.base = "AuxMixLine1", .kind = K::Shape, .parent = "rzgFftMatrixSlider", .geometry = {434, 8, 2, 235}},
    {.base = "AuxMixLine2", .kind = K::Shape, .parent = "rzgFftMatrixSlider", .geometry = {148, 232, 290, 2}},
    {.base = "AuxMixLine5", .kind = K::Shape, .parent = "rzgFftMatrixSlider", .geometry = {147, 230, 2, 23}},
    {.base = "pbMatrix", .kind = K::PaintBox, .parent = "rzgFftMatrixSlider", .geometry = {463, 3, 97, 630}},

    // Source rows.
    {.base = "plMatrixIn", .members = {.letters = kIn16}, .kind = K::Panel, .parent = "rzgFftMatrixSlider",
     .tag = {.first = 0, .step = 1}, .geometry = {.of = InputRow}},
    {.base = "plMatrixAux", .kind = K::Panel, .parent = "rzgFftMatrixSlider", .tag = {.first = 24},
     .geometry = {48, 235, 415, 14}},
    {.base = "plMatrixEff", .kind = K::Panel, .parent = "rzgFftMatrixSlider", .tag = {.first = 25},
     .geometry = {48, 249, 415, 14}},
    {.base = "plMatrixIn", .members = {.letters = kDanteIn8}, .kind = K::Panel, .parent = "rzgFftMatrixSlider",
     .tag = {.first = 16, .step = 1}, .geometry = {.of = DanteInputRow}},

    {.base = "spMatrixNameIn", .members = {.letters = kIn16}, .kind = K::Shape, .parent = "plMatrixIn%1",
     .geometry = In(0, 58)},
    {.base = "spMatrixNameIn", .members = {.letters = kDanteIn8}, .kind = K::Shape, .parent = "plMatrixIn%1",
     .geometry = In(0, 58)},
    {.base = "lbMatrixNameIn", .members = {.letters = kIn16}, .kind = K::Label, .parent = "plMatrixIn%1",
     .tag = {.first = 0, .step = 1}, .geometry = In(0, 70)},
    {.base = "lbMatrixNameIn", .members = {.letters = kDanteIn8}, .kind = K::Label, .parent = "plMatrixIn%1",
     .tag = {.first = 16, .step = 1}, .geometry = In(0, 70)},
    {.base = "lbMatrixChNameIn", .members = {.letters = kIn16}, .kind = K::Label, .parent = "plMatrixIn%1",
     .tag = {.first = 0, .step = 1}, .geometry = In(0, 70), .look = kName},
    {.base = "lbMatrixChNameIn", .members = {.letters = kDanteIn8}, .kind = K::Label, .parent = "plMatrixIn%1",
     .tag = {.first = 16, .step = 1}, .geometry = In(0, 70), .look = Caption("Dan%n")},

    BLOCK("GainIn", kIn16, "plMatrixIn%1", 0, In(77), "GAIN"),
    BLOCK("GateIn", kIn16, "plMatrixIn%1", 0, In(134), "GATE"),
    BLOCK("HpLpIn", kIn16, "plMatrixIn%1", 0, In(191), "HPF"),
    BLOCK("PeqIn", kIn16, "plMatrixIn%1", 0, In(248), "PEQ"),
    BLOCK("PhaseIn", kIn16, "plMatrixIn%1", 0, In(305), "FBQ"),
    BLOCK("DelayIn", kIn16, "plMatrixIn%1", 0, In(362), "SEL"),
    BLOCK("DanteIn", kDanteIn8, "plMatrixIn%1", 16, In(77, 221), "DANTE"),
    BLOCK("GainIn", kDanteIn8, "plMatrixIn%1", 16, In(305), "GAIN"),
    BLOCK("PhaseIn", kDanteIn8, "plMatrixIn%1", 16, In(362), "PHASE"),

    // The Aux and Eff rows, with their ends of the bus lines.
    {.base = "AuxMixLine3", .kind = K::Shape, .parent = "plMatrixAux", .geometry = {99, 0, 2, 8}},
    {.base = "AuxMixLine4", .kind = K::Shape, .parent = "plMatrixAux", .geometry = {99, 6, 60, 2}},
    {.base = "EffecfMixLine3", .kind = K::Shape, .parent = "plMatrixEff", .geometry = {99, 0, 2, 8}},
    {.base = "EffectMixLine4", .kind = K::Shape, .parent = "plMatrixEff", .geometry = {99, 6, 150, 2}},
    {.base = "lbMatrixChNameAux", .kind = K::Label, .parent = "plMatrixAux", .tag = {.first = 24},
     .geometry = In(0, 70), .look = Caption("Aux")},
    BUS_BLOCK("GainAux", "plMatrixAux", 24, In(134), "GAIN"),
    BUS_BLOCK("PeqAux", "plMatrixAux", 24, In(191), "AEC"),
    BUS_BLOCK("AutoMixAux", "plMatrixAux", 24, In(248), "AutoM"),
    BUS_BLOCK("CameraAux", "plMatrixAux", 24, In(305), "Camera"),
    BUS_BLOCK("CompAux", "plMatrixAux", 24, In(362), "COMP"),
    {.base = "lbMatrixChNameEff", .kind = K::Label, .parent = "plMatrixEff", .tag = {.first = 25},
     .geometry = In(0, 70), .look = Caption("Eff")},
    BUS_BLOCK("GainEff", "plMatrixEff", 25, In(134), "GAIN"),
    BUS_BLOCK("PeqEff", "plMatrixEff", 25, In(191, 164), "PEQ"),
    BUS_BLOCK("EfxEff", "plMatrixEff", 25, In(362), "EFX"),

    // Output rows: outputs 1-8 (A-H), then the Dante outputs (I-P).
    {.base = "plMatrixOut", .members = {.letters = kIn16}, .kind = K::Panel, .parent = "rzgFftMatrixSlider",
     .tag = {.first = 26, .step = 1}, .geometry = {.of = OutputRow}},
    BLOCK("XoverOut", kOut8, "plMatrixOut%1", 26, Out(2), "XOVER"),
    BLOCK("PeqOut", kOut8, "plMatrixOut%1", 26, Out(61), "PEQ"),
    BLOCK("XoverOut", kDanteOut8, "plMatrixOut%1", 34, Out(2), "HPF"),
    BLOCK("PeqOut", kDanteOut8, "plMatrixOut%1", 34, Out(61), "LPF"),
    BLOCK("GainOut", kIn16, "plMatrixOut%1", 26, Out(121), "GAIN"),
    BLOCK("CompOut", kIn16, "plMatrixOut%1", 26, Out(180), "COMP"),
    BLOCK("PhaseOut", kIn16, "plMatrixOut%1", 26, Out(240), "PHASE"),
    BLOCK("DelayOut", kIn16, "plMatrixOut%1", 26, Out(298), "DELAY"),
    BLOCK("MuteOut", kIn16, "plMatrixOut%1", 26, Out(359), "MUTE"),
    {.base = "spMatrixNameOut", .members = {.letters = kIn16}, .kind = K::Shape, .parent = "plMatrixOut%1",
     .geometry = Out(416, 58)},
    {.base = "lbMatrixNameOut", .members = {.letters = kIn16}, .kind = K::Label, .parent = "plMatrixOut%1",
     .tag = {.first = 26, .step = 1}, .geometry = Out(418, 80)},
    {.base = "lbMatrixChNameOut", .members = {.letters = kOut8}, .kind = K::Label, .parent = "plMatrixOut%1",
     .tag = {.first = 26, .step = 1}, .geometry = Out(419, 80), .look = Caption("Out%n")},
    {.base = "lbMatrixChNameOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "plMatrixOut%1",
     .tag = {.first = 34, .step = 1}, .geometry = Out(419, 80), .look = Caption("Dan%n")},
};

#undef BLOCK
#undef BUS_BLOCK

} // namespace

std::span<const ControlFamily> MatrixDiagramTable()
{
    return kTable;
}

} // namespace layout
