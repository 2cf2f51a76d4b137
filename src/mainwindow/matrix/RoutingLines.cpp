/*
 * Turns the 16 output masks into the routing picture's lines. Each line takes its colour and
 * left-hand y from per-source tables and its right-hand y from a per-output formula, and both y
 * values grow with the window's extra height. Sources 16-23 and outputs 8-15 appear only when
 * Dante is enabled.
 */
#include "mainwindow/matrix/RoutingLines.h"

namespace matrix {

namespace {

// In1-In16, Dante 1-8, Aux, Eff: the rows of the diagram's left column run
// In1-In16, Aux, Eff, Dante 1-8 from the top.
constexpr std::array<std::uint32_t, 26> kColour = {
    0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x3A6EA5, 0x808080,
    0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xA6CAF0, 0xFFFBF0,
    0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xA6CAF0, 0xFFFBF0,
    0x800000, 0x008000};
constexpr std::array<int, 26> kSourceY = {3,   18,  32,  47,  61,  76,  90,  105, 119, 134, 148, 163, 177,
                                          192, 206, 221, 264, 279, 293, 308, 322, 337, 351, 366, 237, 252};

} // namespace

int SourceY(int source, int extraHeight)
{
    // This uses integer division, so each source row moves down by extraHeight / 27 per row: with
    // extraHeight 54, source 3 sits at 47 + 2 * 3 = 53.
    return kSourceY[std::size_t(source)] + (extraHeight / 27) * source;
}

// With Dante on and no extra height, output 1 gives 16 + 28 - 5.5 = 38.5, which is truncated to
// 38.
int DestinationY(int output, int danteEnabled, int extraHeight)
{
    // Truncated toward zero, as the picture always was.
    return static_cast<int>(16.0 + 28.0 * output - 5.5 * danteEnabled * output + double(extraHeight / 16) * output);
}

std::uint32_t SourceColour(int source)
{
    return kColour[std::size_t(source)];
}

std::vector<RouteLine> RoutingLines(const std::array<std::uint32_t, 16>& masks, int danteEnabled, int extraHeight)
{
    // Any nonzero Dante value counts as 1, and a negative extra height counts as 0.
    const int d = danteEnabled != 0 ? 1 : 0;
    const int h = extraHeight > 0 ? extraHeight : 0;
    const int outputs = d == 1 ? 16 : 8;
    std::vector<RouteLine> lines;
    for (int source = 0; source < 26; ++source) {
        const bool danteSource = source >= 16 && source < 24;
        if (danteSource && d == 0)
            continue;
        const std::uint32_t bit = std::uint32_t{1} << unsigned(source);
        for (int output = 0; output < outputs; ++output)
            if (masks[std::size_t(output)] & bit)
                lines.push_back({kColour[std::size_t(source)], SourceY(source, h), DestinationY(output, d, h)});
    }
    return lines;
}

} // namespace matrix
