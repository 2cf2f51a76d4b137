/*
 * Builds a high- or low-pass filter's curve. The slope selects a design, and the design selects up
 * to five first- or second-order sections, each evaluated in its own working slot. The filter
 * slot's curve is their point-by-point sum. The plan is drawn up fully and then applied in one
 * pass, so each working slot gets its parameters once per call. Curve versions decide what is
 * recomputed: a repeated section copies its earlier twin, and the sum is redone only when a
 * section's version or the filter's own has moved.
 */
#include "controls/curve/CutFilter.h"

#include <algorithm>
#include <optional>

namespace curve {

namespace {

constexpr int kWorkSlots = 5;
static_assert(kWorkSlots == Plot::kMaxWorkSlots);
constexpr double kSectionQ = 0.05;
constexpr int kHighPassShape = 3;
constexpr int kLowPassShape = 2;

enum Design {
    Bypass = 0,
    FirstButterworth = 1,
    LastButterworth = 8,
    FirstBessel = 9,
    LastBessel = 16,
    LinkwitzRiley12 = 17,
    LinkwitzRiley24 = 18,
    LinkwitzRiley36 = 19,
    LinkwitzRiley48 = 20,
};

struct Section
{
    int type = plottype::Flat;
    float a = 0.0f;
    float b = 0.0f;
};

} // namespace

const std::array<std::array<float, 5>, 8> ButterworthSections = {{
    {1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 1.4142f, 0.0f, 0.0f, 0.0f},
    {1.0f, 1.0f, 0.0f, 0.0f, 0.0f},
    {0.0f, 0.7654f, 1.8478f, 0.0f, 0.0f},
    {1.0f, 0.618f, 1.618f, 0.0f, 0.0f},
    {0.0f, 0.5176f, 1.4142f, 1.9319f, 0.0f},
    {1.0f, 0.445f, 1.247f, 1.8019f, 0.0f},
    {0.0f, 0.3902f, 1.1111f, 1.6629f, 1.9616f},
}};

const std::array<std::array<std::array<float, 2>, 5>, 8> BesselSections = {{
    {{{1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}},
    {{{0.0f, 0.0f}, {1.3617f, 0.618f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}},
    {{{0.756f, 0.0f}, {0.9996f, 0.4772f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}}},
    {{{0.0f, 0.0f}, {1.3397f, 0.4889f}, {0.7743f, 0.389f}, {0.0f, 0.0f}, {0.0f, 0.0f}}},
    {{{0.6656f, 0.0f}, {1.1402f, 0.4128f}, {0.6216f, 0.3245f}, {0.0f, 0.0f}, {0.0f, 0.0f}}},
    {{{0.0f, 0.0f}, {1.2217f, 0.3887f}, {0.9686f, 0.3505f}, {0.5131f, 0.2756f}, {0.0f, 0.0f}}},
    {{{0.5937f, 0.0f}, {1.0944f, 0.3395f}, {0.8304f, 0.3011f}, {0.4332f, 0.2381f}, {0.0f, 0.0f}}},
    {{{0.0f, 0.0f}, {1.1112f, 0.3126f}, {0.9754f, 0.2979f}, {0.7202f, 0.2621f}, {0.3728f, 0.2087f}}},
}};

int SlopeToDesign(int slope)
{
    return SlopeToFilterType[static_cast<std::size_t>(std::clamp(slope, 0, kSlopeCount - 1))];
}

bool SynthesizeCutCurve(Plot& plot, bool highPass, int slope, double frequencyHz, int slot)
{
    // slot + 7 must be a valid slot, so slot may be 0 to 36. For example, slot 10 uses working
    // slots 13-17, and slot 37 returns false.
    if (slot < 0 || slot + 3 + kWorkSlots > kPlotBandCount)
        return false;
    const int filterSlot = highPass ? slot : slot + 1;
    // Brings back the sections this filter slot left in the working slots, so a high-pass and a
    // low-pass taking turns keep their section curves.
    plot.TakeWorkSlots(slot + 3, kWorkSlots, filterSlot);
    LResponseBand& filter = *plot.Band(filterSlot);
    std::array<LResponseBand*, kWorkSlots> work{};
    for (int k = 0; k < kWorkSlots; ++k)
        work[static_cast<std::size_t>(k)] = plot.Band(slot + 3 + k);

    const int firstOrder = highPass ? plottype::HighPassSection1 : plottype::LowPassSection1;
    const int secondOrder = highPass ? plottype::HighPassSection2 : plottype::LowPassSection2;
    const int secondOrderB = highPass ? plottype::HighPassSectionB : plottype::LowPassSectionB;

    // The sections the design uses; the others are flat. A section is set
    // once, so one that keeps its parameters keeps its curve as well.
    std::array<std::optional<Section>, kWorkSlots> plan{};
    // This only records the section; no band is touched until applyPlan.
    auto setWork = [&](int k, int type, float a, float b) { plan[static_cast<std::size_t>(k)] = Section{type, a, b}; };
    // Ends up as the highest-numbered planned section, or stays Flat with zero coefficients when
    // none is planned.
    Section last;
    auto applyWork = [&](int k, int type, float a, float b) {
        LResponseBand& band = *work[static_cast<std::size_t>(k)];
        // Linkwitz-Riley designs repeat each section: the twin's curve is the same.
        const LResponseBand* twin = nullptr;
        // Only earlier slots are searched, so the first of a pair is evaluated and the later one
        // copies it. The match needs type, both coefficients, frequency and PhaseView.
        for (int j = 0; j < k && twin == nullptr; ++j) {
            const LResponseBand& done = *work[static_cast<std::size_t>(j)];
            if (done.Type == type && done.SectionA == a && done.SectionB == b && done.Frequency == frequencyHz &&
                done.PhaseView == band.PhaseView)
                twin = &done;
        }
        // The new parameters are stored first; CurveIsCurrent then decides whether the existing
        // curve still holds.
        band.StoreSectionParams(0.0, frequencyHz, kSectionQ, type, a, b);
        // A section that kept its parameters keeps its curve, twin or not.
        if (!CurveIsCurrent(band)) {
            if (twin != nullptr) {
                // CurveBuffer copy assignment touches the version, so the sum key below sees the
                // change.
                band.Curve = twin->Curve;
                MarkCurveCurrent(band);
            } else {
                CalcBandResponse(band);
            }
        }
        last = {type, a, b};
    };

    auto applyPlan = [&] {
        for (int k = 0; k < kWorkSlots; ++k) {
            // Unplanned slots are set flat at 1000 Hz; all five slots still go into the sum.
            if (const auto& section = plan[static_cast<std::size_t>(k)])
                applyWork(k, section->type, section->a, section->b);
            else
                work[static_cast<std::size_t>(k)]->SetSectionParams(0.0, 1000.0, kSectionQ, plottype::Flat, 0.0f,
                                                                      0.0f);
        }
    };

    // For example, slope 5 gives design 17 (Linkwitz-Riley 12 dB), and slope 25 is clamped to 20.
    const int design = SlopeToDesign(slope);
    const int shape = highPass ? kHighPassShape : kLowPassShape;
    // These designs need no sections. The working slots are flattened and the filter slot is set
    // directly, so no sum is taken and CutSumFrom is left as it was.
    if (design == Bypass || design == FirstButterworth) {
        applyPlan();
        if (design == Bypass)
            filter.SetSectionParams(0.0, frequencyHz, kSectionQ, plottype::Flat, 0.0f, 0.0f);
        else
            filter.SetSectionParams(0.0, frequencyHz, kSectionQ, firstOrder, 1.0f, 0.0f);
        plot.DrawBandMarker(filterSlot, 0.0f, shape);
        return true;
    }

    if (design <= LastButterworth) {
        const auto& row = ButterworthSections[static_cast<std::size_t>(design - FirstButterworth)];
        // Entry 0 is 1 for odd orders. For example, design 3 reads row {1, 1, 0, 0, 0}: a
        // first-order section in slot 0 and one second-order section with A 1 in slot 1.
        if (row[0] == 1.0f)
            setWork(0, firstOrder, 1.0f, 0.0f);
        for (int k = 1; k < kWorkSlots; ++k)
            if (row[static_cast<std::size_t>(k)] != 0.0f)
                setWork(k, secondOrder, row[static_cast<std::size_t>(k)], 0.0f);
    } else if (design <= LastBessel) {
        // For example, design 11 reads row 2: a first-order section with A 0.756, and slot 1 gets
        // A 0.9996, B 0.4772.
        const auto& row = BesselSections[static_cast<std::size_t>(design - FirstBessel)];
        if (row[0][0] != 0.0f)
            setWork(0, firstOrder, row[0][0], 0.0f);
        for (int k = 1; k < kWorkSlots; ++k) {
            const auto& pair = row[static_cast<std::size_t>(k)];
            if (pair[0] != 0.0f)
                setWork(k, secondOrderB, pair[0], pair[1]);
        }
    } else {
        // Linkwitz-Riley: pairs of equal Butterworth sections.
        const auto& bw2 = ButterworthSections[1];
        const auto& bw3 = ButterworthSections[2];
        const auto& bw4 = ButterworthSections[3];
        // LR24 doubles A 1.4142. LR36 doubles the first-order section and A 1. LR48 doubles A
        // 1.8478 and 0.7654, the two sections of row 3.
        switch (design) {
        case LinkwitzRiley12:
            setWork(0, firstOrder, 1.0f, 0.0f);
            setWork(1, firstOrder, 1.0f, 0.0f);
            break;
        case LinkwitzRiley24:
            setWork(0, secondOrder, bw2[1], 0.0f);
            setWork(1, secondOrder, bw2[1], 0.0f);
            break;
        case LinkwitzRiley36:
            setWork(0, firstOrder, 1.0f, 0.0f);
            setWork(1, firstOrder, 1.0f, 0.0f);
            setWork(2, secondOrder, bw3[1], 0.0f);
            setWork(3, secondOrder, bw3[1], 0.0f);
            break;
        default: // LinkwitzRiley48
            setWork(0, secondOrder, bw4[2], 0.0f);
            setWork(1, secondOrder, bw4[2], 0.0f);
            setWork(2, secondOrder, bw4[1], 0.0f);
            setWork(3, secondOrder, bw4[1], 0.0f);
            break;
        }
    }

    // Slots are applied in order, so slots 1 and 3 of a Linkwitz-Riley pair find slots 0 and 2
    // already set as twins.
    applyPlan();

    // The filter's own slot keeps the last section's parameters; its curve is
    // the sum of the sections, so its own response is never evaluated.
    filter.StoreSectionParams(0.0, frequencyHz, kSectionQ, last.type, last.a, last.b);
    // Sections that all kept their curves keep the sum as well.
    Plot::SectionSumKey summed{};
    // The filter's own version is in the key, so a write to its curve from elsewhere also forces a
    // new sum.
    for (int k = 0; k < kWorkSlots; ++k)
        summed[static_cast<std::size_t>(k)] = work[static_cast<std::size_t>(k)]->Curve.Version();
    summed[kWorkSlots] = filter.Curve.Version();
    // An empty entry (never summed) compares unequal, so the first call always sums.
    if (plot.CutSumFrom(filterSlot) != summed) {
        // Overwrite copies nothing in, since every point is written: slot 0's curve is copied and
        // slots 1-4 are added.
        double* sum = filter.Curve.Overwrite();
        const CurveArray& first = work[0]->Curve.Points();
        std::copy(first.begin(), first.end(), sum);
        for (int k = 1; k < kWorkSlots; ++k) {
            const double* curve = work[static_cast<std::size_t>(k)]->Curve.Points().data();
            for (int i = 0; i < kCurvePoints; ++i)
                sum[i] += curve[i];
        }
        // Overwrite changed the filter's version, so the key takes the new one; an unchanged next
        // call then matches.
        summed[kWorkSlots] = filter.Curve.Version();
        plot.CutSumFrom(filterSlot) = summed;
    }
    plot.DrawBandMarker(filterSlot, 0.0f, shape);
    return true;
}

bool SynthesizeCutCurve(const PlotTable& plots, bool highPass, int slope, double frequencyHz, int slot, int channel)
{
    // Rejects a channel outside the table or one whose entry is empty.
    if (channel < 0 || channel >= kPlotTableSize || !plots[static_cast<std::size_t>(channel)])
        return false;
    return SynthesizeCutCurve(*plots[static_cast<std::size_t>(channel)], highPass, slope, frequencyHz, slot);
}

} // namespace curve
