/*
 * Lists the control families of the Matrix page's cross-point grid, and MatrixGridTable returns
 * them as a span for the window to build. A strip 3970 px wide holds sixteen column panels, each
 * 245 px wide at a 248 px pitch (16 × 248 = 3968). The 994 px view over the strip fits four of
 * them. Cell names carry the source in %1 and the column in %2, the form ApplyPageDetails looks
 * up: "vrCMatrixOutK" is source C's button in column K. The geometry functions turn a member's
 * index into its cell's rectangle.
 */
#include "mainwindow/layout/MainLayoutTables.h"

// The cross-point grid of the Matrix page: one column panel per output (A-H
// outputs 1-8, I-P Dante outputs 1-8), four in view at a time, and in each
// column one cell per source: on/off button, gain box and up-down. Rows
// stand as the form has them, for a unit with its Dante card; the window's
// arrangement re-spaces them for the unit it finds.
namespace layout {

namespace {

using K = ControlKind;

// Cells of a source row: the inputs in two side-by-side halves (A-H left,
// I-P right), then Aux | Eff, then the Dante inputs (Q-T left, U-X right).
constexpr int kHalf = 120;
// Vertical pitch of the source rows. RowTop truncates, so rows fall 18 and 19 px apart in turn:
// RowTop(0) = 27, RowTop(1) = 45 (from 45.5), RowTop(2) = 64.
constexpr double kPitch = 18.5;

// Rows 0-7 are input rows. Row 8, at 175, is the shared Aux | Eff row.
int RowTop(int r) { return static_cast<int>(kPitch * r + 27); }
// The Dante rows start at 192, not at RowTop(9) = 193. DanteRowTop(3) = 247, and with the 17 px
// cell it ends at 264, inside the 272 px column.
int DanteRowTop(int r) { return static_cast<int>(kPitch * r + 192); }

// A cell is three pieces side by side in a 120 px half: the button spans 2-50, the box 51-102 and
// the arrows 103-117. The arrows sit one pixel lower and are one pixel shorter.
QRect Button(int x, int top) { return QRect(x + 2, top, 48, 17); }
QRect Box(int x, int top) { return QRect(x + 51, top, 51, 17); }
QRect Arrows(int x, int top) { return QRect(x + 103, top + 1, 14, 16); }

// i / 8 picks the half and i % 8 picks the row. Source K (i = 10) gives x = 120 and RowTop(2) =
// 64, so the button is at (122, 64, 48, 17), the box at x 171 and the arrows at (223, 65).
QRect InputButton(int i, int) { return Button(kHalf * (i / 8), RowTop(i % 8)); }
QRect InputBox(int i, int) { return Box(kHalf * (i / 8), RowTop(i % 8)); }
QRect InputArrows(int i, int) { return Arrows(kHalf * (i / 8), RowTop(i % 8)); }
// The eight Dante inputs split four per half. i = 5 (V) gives x = 120 and DanteRowTop(1) = 210.
QRect DanteButton(int i, int) { return Button(kHalf * (i / 4), DanteRowTop(i % 4)); }
QRect DanteBox(int i, int) { return Box(kHalf * (i / 4), DanteRowTop(i % 4)); }
QRect DanteArrows(int i, int) { return Arrows(kHalf * (i / 4), DanteRowTop(i % 4)); }

// Every gain box starts with this text. Every up-down shares the range -280 to 0, starting at 0.
constexpr ControlLook kGainText{.caption = "+0.0dB", .style = TextStyle::Value};
constexpr ControlLook kLevel{.min = -280, .max = 0, .position = 0};
// The sixteen column letters serve both as the column panels' members and as each cell family's
// inner list.
constexpr FamilyMembers kColumns{.letters = kIn16};

// Rows run parents first: view, strip, column panels, column titles, then the cells. The four page
// buttons share group 1, with the first one down, and their Tags 0-3 follow their captions' order.
const ControlFamily kTable[] = {
    {.base = "rzgMatixSlider", .kind = K::Panel, .parent = "rzgParamMatrix", .geometry = {4, 4, 994, 274}},
    {.base = "plMatrixSliderOutput", .kind = K::Panel, .parent = "rzgMatixSlider", .geometry = {0, 0, 3970, 274}},
    {.base = "rzgMatrixOut", .members = kColumns, .kind = K::Panel, .parent = "plMatrixSliderOutput",
     .geometry = {.left = 0, .top = 1, .width = 245, .height = 272, .stepX = 248}},
    {.base = "lbMatrixOut", .members = {.letters = kOut8}, .kind = K::Label, .parent = "rzgMatrixOut%1",
     .geometry = {4, 4, 237, 18}, .look = {.caption = "Out%n", .style = TextStyle::Title}},
    {.base = "lbMatrixOut", .members = {.letters = kDanteOut8}, .kind = K::Label, .parent = "rzgMatrixOut%1",
     .geometry = {4, 4, 237, 18}, .look = {.caption = "Dante %n", .style = TextStyle::Title}},

    // Cells: Tag the source 0-25; the button's HelpContext (the column) comes
    // with the page details.
    {.base = "vr%1MatrixOut%2", .members = {.letters = kIn16}, .kind = K::PowerButton, .parent = "rzgMatrixOut%2",
     .tag = {.first = 0, .step = 1}, .geometry = {.of = InputButton}, .look = {.caption = "In%n"}, .inner = kColumns},
    {.base = "ed%1MatrixOut%2", .members = {.letters = kIn16}, .kind = K::ValueBox, .parent = "rzgMatrixOut%2",
     .tag = {.first = 0, .step = 1}, .geometry = {.of = InputBox}, .look = kGainText, .inner = kColumns},
    {.base = "ud%1MatrixOut%2", .members = {.letters = kIn16}, .kind = K::UpDown, .parent = "rzgMatrixOut%2",
     .tag = {.first = 0, .step = 1}, .geometry = {.of = InputArrows}, .look = kLevel, .inner = kColumns},

    {.base = "vr%1MatrixOut%2", .members = {.words = "Aux"}, .kind = K::PowerButton, .parent = "rzgMatrixOut%2",
     .tag = {.first = 24}, .geometry = {.of = [](int, int) { return Button(0, RowTop(8)); }}, .look = {.caption = "Aux"}, .inner = kColumns},
    {.base = "ed%1MatrixOut%2", .members = {.words = "Aux"}, .kind = K::ValueBox, .parent = "rzgMatrixOut%2",
     .tag = {.first = 24}, .geometry = {.of = [](int, int) { return Box(0, RowTop(8)); }}, .look = kGainText, .inner = kColumns},
    {.base = "ud%1MatrixOut%2", .members = {.words = "Aux"}, .kind = K::UpDown, .parent = "rzgMatrixOut%2",
     .tag = {.first = 24}, .geometry = {.of = [](int, int) { return Arrows(0, RowTop(8)); }}, .look = kLevel, .inner = kColumns},
    {.base = "vr%1MatrixOut%2", .members = {.words = "Eff"}, .kind = K::PowerButton, .parent = "rzgMatrixOut%2",
     .tag = {.first = 25}, .geometry = {.of = [](int, int) { return Button(kHalf, RowTop(8)); }}, .look = {.caption = "EFF"}, .inner = kColumns},
    {.base = "ed%1MatrixOut%2", .members = {.words = "Eff"}, .kind = K::ValueBox, .parent = "rzgMatrixOut%2",
     .tag = {.first = 25}, .geometry = {.of = [](int, int) { return Box(kHalf, RowTop(8)); }}, .look = kGainText, .inner = kColumns},
    {.base = "ud%1MatrixOut%2", .members = {.words = "Eff"}, .kind = K::UpDown, .parent = "rzgMatrixOut%2",
     .tag = {.first = 25}, .geometry = {.of = [](int, int) { return Arrows(kHalf, RowTop(8)); }}, .look = kLevel, .inner = kColumns},

    {.base = "vr%1MatrixOut%2", .members = {.letters = kDanteIn8}, .kind = K::PowerButton, .parent = "rzgMatrixOut%2",
     .tag = {.first = 16, .step = 1}, .geometry = {.of = DanteButton}, .look = {.caption = "Dan%n"}, .inner = kColumns},
    {.base = "ed%1MatrixOut%2", .members = {.letters = kDanteIn8}, .kind = K::ValueBox, .parent = "rzgMatrixOut%2",
     .tag = {.first = 16, .step = 1}, .geometry = {.of = DanteBox}, .look = kGainText, .inner = kColumns},
    {.base = "ud%1MatrixOut%2", .members = {.letters = kDanteIn8}, .kind = K::UpDown, .parent = "rzgMatrixOut%2",
     .tag = {.first = 16, .step = 1}, .geometry = {.of = DanteArrows}, .look = kLevel, .inner = kColumns},

    // The column pages and the clearing of the whole matrix.
    {.base = "rzgMatrixSelect", .kind = K::Panel, .parent = "rzgParamMatrix", .geometry = {1002, 4, 68, 274}},
    {.base = "lbMatrixSel", .kind = K::Label, .parent = "rzgMatrixSelect", .geometry = {4, 14, 60, 18},
     .look = {.caption = "Select", .style = TextStyle::Title}},
    {.base = "rzbMatrixSelAD", .kind = K::BmpButton, .parent = "rzgMatrixSelect", .tag = {.first = 0},
     .geometry = {3, 50, 62, 24}, .look = {.caption = "1 ~ 4 ", .group = 1, .down = true}},
    {.base = "rzbMatrixSelEH", .kind = K::BmpButton, .parent = "rzgMatrixSelect", .tag = {.first = 1},
     .geometry = {3, 92, 62, 24}, .look = {.caption = " 5 ~ 8", .group = 1}},
    {.base = "rzbMatrixSelIL", .kind = K::BmpButton, .parent = "rzgMatrixSelect", .tag = {.first = 2},
     .geometry = {3, 134, 62, 24}, .look = {.caption = "Dante1-4", .group = 1}},
    {.base = "rzbMatrixSelMP", .kind = K::BmpButton, .parent = "rzgMatrixSelect", .tag = {.first = 3},
     .geometry = {3, 176, 62, 24}, .look = {.caption = "Dante5-8", .group = 1}},
    {.base = "rzbMatrixClear", .kind = K::BmpButton, .parent = "rzgMatrixSelect", .geometry = {3, 220, 62, 24},
     .look = {.caption = "Clear"}},
};

} // namespace

// Returns a span over a namespace-scope array, so the span stays valid for the whole run.
std::span<const ControlFamily> MatrixGridTable()
{
    return kTable;
}

} // namespace layout
