#pragma once

// The curve calculator behind one response plot: 44 band slots, each one
// filter with its response on the 4096-point grid, the sum of the first
// twelve, and the hand-over of curves, band handles and the read-out to the
// plot control.

#include "controls/curve/BandResponse.h"
#include "controls/curve/ResponseGraph.h"
#include "platform/TColor.h"

#include <array>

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

    // Curves are not recomputed: the caller sets every slot again.
    void SetPhaseMode(bool phase);
    bool IsPhaseView() const { return FPhaseView; }

private:
    int FBandCount = kPlotBandCount;
    bool FPhaseView = false;
    ResponseGraph* FGraph = nullptr;
    std::array<LResponseBand, kPlotBandCount> FBands;
};

} // namespace curve
