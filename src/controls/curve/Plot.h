#pragma once

// The curve calculator behind one response plot: 44 band slots, each one
// filter with its response on the 4096-point grid, the sum of the first
// twelve, and the hand-over of curves, band handles and the read-out to the
// plot control.

#include "controls/curve/BandResponse.h"
#include "controls/curve/ResponseGraph.h"
#include "platform/TColor.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>

namespace curve {

constexpr int kPlotBandCount = 44;

// Slots as the main window uses them on a channel's plot.
namespace slot {
constexpr int FirstEq = 0;     // 0-4: the five parametric bands
constexpr int HighPass = 10;   // the high-pass filter's sum of sections
constexpr int LowPass = 11;    // the low-pass filter's sum of sections
constexpr int Sum = 12;        // sum of slots 0-11, curve id 12
constexpr int FirstWork = 13;  // 13-17: working sections of a cut filter
constexpr int FirstCompare = 18; // 18 + n: compare overlay of channel n
constexpr int SummedCount = 12;  // slots 0-11 go into the sum
} // namespace slot

// Handle colours by slot, sum-curve colours by channel number.
extern const std::array<TColor, kPlotBandCount> BandColours;
extern const std::array<TColor, kPlotBandCount> SumColours;

// Folds a summed phase (units of 10 degrees) into about -18..+18: at most two
// steps of 36; +-18 themselves stay.
double FoldPhaseSum(double s);

class Plot
{
public:
    // `graph` is not owned and may be null (nothing is drawn then).
    explicit Plot(ResponseGraph* graph);
    ~Plot();
    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;

    // Slot 0-43; null for any other number.
    LResponseBand* Band(int slot);
    const LResponseBand* Band(int slot) const;
    int BandCount() const { return FBandCount; }
    ResponseGraph* Graph() const { return FGraph; }

    // Places a slot's handle at its frequency; y in curve units.
    void DrawBandMarker(int slot, float y, int shape);
    // Slot 12 := sum of slots 0-11 (folded in the phase view), drawn as curve 12
    // in SumColours[colourIndex]. True when curve 12 was already there.
    bool DrawSumCurve(int colourIndex);
    bool DrawBandCurve(int slot, TColor colour);
    bool RemoveCurve(int id);
    // Read-out of a slot; `type` selects the kind of read-out, not the slot's
    // plot type. A negative slot counts as slot 0.
    void ShowBandParameters(int type, int slot, float gain, float q, bool show);

    // Hands the `count` (at most kMaxWorkSlots) working slots from `first`
    // on to the filter `owner`: the sections the previous owner left there are
    // put aside and those `owner` left when it last gave them up come back,
    // so that filters taking turns keep their sections' curves. Parameters
    // and curves of the slots are then set by the caller as usual.
    static constexpr int kMaxWorkSlots = 5;
    void TakeWorkSlots(int first, int count, int owner);
    // The working slots' curve versions and the filter slot's own right after
    // its curve was last summed from them; kept for the cut filters.
    using SectionSumKey = std::array<std::uint64_t, kMaxWorkSlots + 1>;
    std::optional<SectionSumKey>& CutSumFrom(int filterSlot) { return FCutSumFrom[filterSlot]; }

    // Curves are not recomputed: the caller sets every slot again.
    void SetPhaseMode(bool phase);
    bool IsPhaseView() const { return FPhaseView; }

private:
    int FBandCount = kPlotBandCount;
    bool FPhaseView = false;
    ResponseGraph* FGraph = nullptr;
    std::array<LResponseBand, kPlotBandCount> FBands;
    // The summed slots' versions and the view the sum was last computed
    // from, with the sum's own version right after.
    struct SumKey
    {
        std::array<std::uint64_t, slot::SummedCount> summed{};
        bool phase = false;
        std::uint64_t sum = 0;
        bool operator==(const SumKey&) const = default;
    };
    std::optional<SumKey> FSumFrom;
    int FWorkOwner = -1, FWorkFirst = -1, FWorkCount = 0;
    std::map<int, std::array<LResponseBand, kMaxWorkSlots>> FPutAside;
    std::map<int, std::optional<SectionSumKey>> FCutSumFrom;
    void ComputeSum(SumKey key);
};

} // namespace curve
