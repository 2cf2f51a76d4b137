/*
 * Holds the 44 band slots of one plot and hands their curves, handles and read-outs to the graph,
 * which may be absent. Slot 12's curve is the sum of slots 0-11. It is recomputed only when the
 * SumKey (their versions, the phase view and the sum's own version) differs from the key stored
 * after the last sum. TakeWorkSlots parks each owner's working sections in FPutAside and swaps
 * them back in, so filters that share the working slots keep their curves.
 */
#include "controls/curve/Plot.h"

#include <algorithm>
#include <array>

namespace curve {

namespace {

constexpr std::array<TColor, 14> kBandCycle = {0x0000FF, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x00FF00, 0xFF0000, 0xF0CAA6,
                                                0x800080, 0x808000, 0x000080, 0xF0FBFF, 0x008080, 0x808080, 0x800000};

std::array<TColor, kPlotBandCount> MakeBandColours()
{
    std::array<TColor, kPlotBandCount> colours{};
    // Slots 0-41 run through the 14 colours three times; slots 42 and 43 take the first two again.
    for (int i = 0; i < 42; ++i)
        colours[static_cast<std::size_t>(i)] = kBandCycle[static_cast<std::size_t>(i % 14)];
    colours[42] = 0x0000FF;
    colours[43] = 0x00FFFF;
    return colours;
}

const CurveArray& StartCurve()
{
    // Evaluated once, on first use, with the same parameters the constructor stores. Every slot of
    // every plot then shares this one array.
    static const CurveArray curve = [] {
        LResponseBand flat;
        flat.SetBandParams(0.0, 1000.0, 0.4, plottype::HighShelf);
        return flat.Curve.Points();
    }();
    return curve;
}

bool ValidSlot(int slot)
{
    return slot >= 0 && slot < kPlotBandCount;
}

} // namespace

const std::array<TColor, kPlotBandCount> BandColours = MakeBandColours();

const std::array<TColor, kPlotBandCount> SumColours = {
    // inputs 0-15
    0x80, 0x8000, 0x8080, 0x800000, 0x800080, 0x808000, 0xA56E3A, 0x808080, 0xFF, 0xFF00, 0xFFFF, 0xFF0000,
    0xFF00FF, 0xFFFF00, 0xF0CAA6, 0xF0FBFF,
    // 16-23
    0xFF, 0xFF00, 0xFFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xF0CAA6, 0xF0FBFF,
    // 24-31
    0x80, 0x8000, 0x8080, 0x800000, 0x800080, 0x808000, 0xA56E3A, 0x808080,
    // 32-43
    0xFF, 0xFF00, 0x800080, 0x8080, 0x808000, 0x80, 0x800080, 0x8080, 0x808000, 0x80, 0xFFFF, 0xFF0000};

// For example, 40 becomes 4, and 60 becomes 24 and then -12. 100 becomes 64 and then 28, because
// only two steps are taken.
double FoldPhaseSum(double s)
{
    if (s > 18.0) {
        s -= 36.0;
        if (s > 18.0)
            s -= 36.0;
    } else if (s < -18.0) {
        s += 36.0;
        if (s < -18.0)
            s += 36.0;
    }
    return s;
}

Plot::Plot(ResponseGraph* graph)
    : FGraph(graph)
{
    // Every slot starts as a high shelf of 0 dB (flat). Its curve is computed
    // once and shared until the slot is first written: the window makes dozens
    // of plots at start, and a channel uses only a few of their slots.
    for (auto& band : FBands) {
        band.StoreSectionParams(0.0, 1000.0, 0.4, plottype::HighShelf, 0.0f, 0.0f);
        // The temporary is moved in, so the slot points at StartCurve's array and holds no storage
        // of its own.
        band.Curve = CurveBuffer(StartCurve());
    }
}

Plot::~Plot() = default;

LResponseBand* Plot::Band(int slot)
{
    return ValidSlot(slot) ? &FBands[static_cast<std::size_t>(slot)] : nullptr;
}

const LResponseBand* Plot::Band(int slot) const
{
    return ValidSlot(slot) ? &FBands[static_cast<std::size_t>(slot)] : nullptr;
}

void Plot::DrawBandMarker(int slot, float y, int shape)
{
    const LResponseBand* band = Band(slot);
    if (!band || !FGraph)
        return;
    const double x = FrequencyToX(band->Frequency);
    FGraph->DrawBlock(y, x, BandColours[static_cast<std::size_t>(slot)], slot, false, shape);
    FGraph->SetBlockParameter(slot, band->Frequency, band->Gain, band->Q, band->Type);
}

bool Plot::DrawSumCurve(int colourIndex)
{
    // A sum whose slots are all as they were is not added up again.
    SumKey key;
    for (int k = 0; k < slot::SummedCount; ++k)
        key.summed[static_cast<std::size_t>(k)] = FBands[static_cast<std::size_t>(k)].Curve.Version();
    key.phase = FPhaseView;
    key.sum = FBands[slot::Sum].Curve.Version();
    // An empty FSumFrom (nothing summed yet) always differs, so the first draw computes the sum.
    if (FSumFrom != key)
        ComputeSum(key);
    if (!FGraph)
        return false;
    const int colour = std::clamp(colourIndex, 0, kPlotBandCount - 1);
    // colourIndex is clamped to 0-43 before it indexes SumColours.
    return FGraph->FFTDraw(FBands[slot::Sum].Curve.Points().data(), kCurvePoints, slot::Sum, SumColours[static_cast<std::size_t>(colour)], 0);
}

void Plot::ComputeSum(SumKey key)
{
    // Point by point into a local, in the same order of additions: the loop
    // runs on vector registers, with no reload of the sum between curves.
    // Reading the summed slots never gives them storage of their own.
    std::array<const double*, slot::SummedCount> curves{};
    for (int k = 0; k < slot::SummedCount; ++k)
        curves[static_cast<std::size_t>(k)] = FBands[static_cast<std::size_t>(k)].Curve.Points().data();
    // Overwrite, not Own: every point is written below, so the old sum is not copied in.
    double* sum = FBands[slot::Sum].Curve.Overwrite();
    for (int i = 0; i < kCurvePoints; ++i) {
        double total = 0.0;
        for (const double* curve : curves)
            total += curve[i];
        sum[i] = total;
    }
    if (FPhaseView) {
        for (int i = 0; i < kCurvePoints; ++i)
            sum[i] = FoldPhaseSum(sum[i]);
    }
    // This keeps the version, so the key may take it afterwards; a sum of all +0 points then holds
    // no storage.
    FBands[slot::Sum].Curve.ShareIfZero();
    key.sum = FBands[slot::Sum].Curve.Version();
    FSumFrom = key;
}

bool Plot::DrawBandCurve(int slot, TColor colour)
{
    const LResponseBand* band = Band(slot);
    if (!band || !FGraph)
        return false;
    // band is const, so the const data() is used and reading never allocates.
    return FGraph->FFTDraw(band->Curve.data(), kCurvePoints, slot, colour, 0);
}

bool Plot::RemoveCurve(int id)
{
    return FGraph ? FGraph->RemovePlot(id) : false;
}

void Plot::ShowBandParameters(int type, int slot, float gain, float q, bool show)
{
    if (!FGraph)
        return;
    if (!show) {
        FGraph->SetCurveDisplay(false);
        return;
    }
    // A slot above 43 gives null, and nothing is shown.
    const LResponseBand* band = Band(std::max(slot, 0));
    if (!band)
        return;
    const double x = FrequencyToX(band->Frequency);
    FGraph->DrawParam(type, gain, x, static_cast<float>(band->Frequency), q, colors::clYellow);
    FGraph->DrawCurveFill(type, band->Curve.data(), kCurvePoints);
    FGraph->SetCurveDisplay(true);
}

void Plot::TakeWorkSlots(int first, int count, int owner)
{
    // count is limited to 0-5; a range that does not fit returns with ownership unchanged.
    count = std::clamp(count, 0, kMaxWorkSlots);
    if (first < 0 || first + count > kPlotBandCount)
        return;
    if (owner == FWorkOwner && first == FWorkFirst && count == FWorkCount)
        return;
    // Swaps only when the range is unchanged. The first swap parks the current sections with the
    // previous owner, and the second brings in the new owner's. map::operator[] gives an owner
    // seen for the first time default-constructed bands.
    if (FWorkOwner >= 0 && first == FWorkFirst && count == FWorkCount) {
        auto& previous = FPutAside[FWorkOwner];
        auto& next = FPutAside[owner];
        for (int k = 0; k < count; ++k) {
            LResponseBand& work = FBands[static_cast<std::size_t>(first + k)];
            std::swap(work, previous[static_cast<std::size_t>(k)]);
            std::swap(work, next[static_cast<std::size_t>(k)]);
            // Parked bands may have been saved under the other view, so they take the current one.
            work.PhaseView = FPhaseView;
        }
    }
    // The range and owner are recorded even when nothing was swapped, as on the first call.
    FWorkOwner = owner;
    FWorkFirst = first;
    FWorkCount = count;
}

void Plot::SetPhaseMode(bool phase)
{
    FPhaseView = phase;
    // Only live slots are set here; parked sections take the view when TakeWorkSlots brings them
    // back.
    for (auto& band : FBands)
        band.PhaseView = phase;
}

} // namespace curve
