#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The routing picture as data: one line per routed source and output, in
// drawing order (sources, then outputs), from x 0 at y0 to the right edge at
// y1. Lines drawn later cover earlier ones.
namespace matrix {

struct RouteLine {
    std::uint32_t rgb = 0; // 0xRRGGBB
    int y0 = 0;
    int y1 = 0;
    bool operator==(const RouteLine&) const = default;
};

// masks: the source mask of outputs 1-8 and Dante outputs 1-8 in turn;
// danteEnabled 0 or 1; extraHeight the window's height above its design size.
std::vector<RouteLine> RoutingLines(const std::array<std::uint32_t, 16>& masks, int danteEnabled, int extraHeight);

// Where a source row and an output row meet the picture's edges.
int SourceY(int source, int extraHeight);
int DestinationY(int output, int danteEnabled, int extraHeight);
std::uint32_t SourceColour(int source);

} // namespace matrix
