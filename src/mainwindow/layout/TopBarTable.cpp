#include "mainwindow/layout/LayoutShorthand.h"

// The top bar: the menu strip with the 32 page buttons, its arrows, the
// address selector and the link button.
namespace layout {

namespace {

// The function pages' buttons; the Dante button first, so that with no Dante
// card it lies under the Delay and Matrix buttons (later in the z-order).
constexpr const char* kFunctionPages = "Gate Comp Delay Matrix Aux";
constexpr int kFunctionTags[] = {43, 44, 45, 46, 48};
constexpr int kFunctionLefts[] = {45, 102, 159, 216, 327}; // Aux with the Dante card

const ControlFamily kTable[] = {
    {.base = "rzgFunction", .members = {}, .kind = K::Panel, .parent = nullptr, .tag = {},
     .geometry = {4, 0, 1115, 46}},
    {.base = "rzbMenuLeft", .members = {}, .kind = K::BmpButton, .parent = "rzgFunction", .tag = {.first = 0},
     .geometry = {4, 3, 22, 40}, .look = {.caption = "<"}},
    {.base = "plMenuBlock", .members = {}, .kind = K::Panel, .parent = "rzgFunction", .tag = {},
     .geometry = {28, 3, 748, 40}},
    {.base = "plMenuSel", .members = {}, .kind = K::Panel, .parent = "plMenuBlock", .tag = {},
     .geometry = {3, 0, 2174, 40}},
    {.base = "rzbMenuDante", .members = {}, .kind = K::BmpButton, .parent = "plMenuSel", .tag = {.first = 47},
     .geometry = {274, 0, 74, 40}, .look = {.caption = "Dante", .group = 1}},
    // The Gain page is shown at start: its button down, its caption lime.
    {.base = "rzbMenuGain", .members = {}, .kind = K::BmpButton, .parent = "plMenuSel", .tag = {.first = 42},
     .geometry = {-12, 0, 74, 40}, .look = {.caption = "Gain", .group = 1, .down = true, .color = 0x00FF00}},
    {.base = "rzbMenu", .members = {.words = kFunctionPages}, .kind = K::BmpButton, .parent = "plMenuSel",
     .tag = {.of = [](int i, int) { return kFunctionTags[i]; }},
     .geometry = {.of = [](int i, int) { return QRect(kFunctionLefts[i], 0, 74, 40); }},
     .look = {.caption = "%1", .group = 1}},
    {.base = "rzbMenuEff", .members = {}, .kind = K::BmpButton, .parent = "plMenuSel", .tag = {.first = 49},
     .geometry = {386, 0, 74, 40}, .look = {.caption = "Effect", .group = 1}},
    {.base = "rzbMenuIn", .members = {.letters = kIn16}, .kind = K::BmpButton, .parent = "plMenuSel",
     .tag = kInputTags, .geometry = {444, 0, 74, 40, 57, 0}, .look = {.caption = "In%n", .group = 1}},
    {.base = "rzbMenuOut", .members = {.letters = kOut8}, .kind = K::BmpButton, .parent = "plMenuSel",
     .tag = kOutputTags, .geometry = {1356, 0, 74, 40, 57, 0}, .look = {.caption = "Out%n", .group = 1}},
    {.base = "rzbMenuRight", .members = {}, .kind = K::BmpButton, .parent = "rzgFunction", .tag = {.first = 1},
     .geometry = {780, 3, 22, 40}, .look = {.caption = ">"}},
    {.base = "rzgIpSelect", .members = {}, .kind = K::Panel, .parent = "rzgFunction", .tag = {},
     .geometry = {850, 3, 196, 40}},
    // The list and its label appear with the first unit that answers.
    {.base = "lbIp", .members = {}, .kind = K::Label, .parent = "rzgIpSelect", .tag = {},
     .geometry = {4, 12, 24, 16}, .look = {.caption = "IP :", .hidden = true}},
    {.base = "rzcIpAddress", .members = {}, .kind = K::ComboBox, .parent = "rzgIpSelect", .tag = {},
     .geometry = {28, 9, 112, 22}, .look = {.hidden = true}},
    {.base = "sbIpScan", .members = {}, .kind = K::BmpButton, .parent = "rzgIpSelect", .tag = {},
     .geometry = {144, 9, 48, 22}, .look = {.caption = "Scan"}},
    {.base = "rzbMenuLink", .members = {}, .kind = K::BmpButton, .parent = "rzgFunction", .tag = {},
     .geometry = {1052, 3, 60, 40}, .look = {.caption = "OffLine"}},
};

} // namespace

std::span<const ControlFamily> TopBarTable()
{
    return kTable;
}

} // namespace layout
