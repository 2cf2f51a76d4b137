// A preset file (.prs) as the user opens it: read and checked, then decoded
// into the image and streamed to the unit, then shown. A file is taken
// exactly when its size and header are right; what it loads is sent as
// stored, every command is a well-formed frame, saving it again gives the same
// bytes, and showing its values (texts, curves) stays inside every table.

#include "SentChecks.h"
#include "TempFile.h"

#include "controls/curve/BandResponse.h"
#include "controls/curve/CutFilter.h"
#include "model/FakeTransferHost.h"
#include "model/GridConvert.h"
#include "model/PresetFiles.h"
#include "model/PresetTransfer.h"
#include "model/ValueText.h"

namespace {

void ShowValues(const LUnitControl& unit, std::size_t curveBand)
{
    volatile std::size_t sink = 0;
    const int delayUnit = unit.GetDelayUnit();
    for (LChannel c = 0; c < ch::kCount; ++c) {
        sink = sink + grids::VolumeCodeText(unit.GetGain(c)).size();
        sink = sink + grids::DelayText(unit.GetDelay(c), delayUnit).size();
        sink = sink + unit.GetChannelName(c).size();
        for (int b = 0; b < img::kBandCount; ++b) {
            const LPeqBand band = unit.GetPeqBand(c, b);
            const bool bypassed = unit.GetPeqBypass(c, b);
            curve::LResponseBand response;
            response.StoreSectionParams(grids::IndexToGain(band.gain), grids::IndexToFrequency(band.frequency),
                                        grids::IndexToQ(band.q), curve::EqTypeToPlotType(band.type, bypassed), 0, 0);
            curve::FilterCoefficients k;
            curve::CalcBandCoefficients(response, k);
            if (std::size_t(c * img::kBandCount + b) == curveBand) {
                curve::CalcBandResponse(response);
                sink = sink + std::size_t(response.Curve[0] != 0);
            }
        }
        const auto cuts = unit.GetCutFilters(c);
        sink = sink + std::size_t(curve::SlopeToDesign(cuts.highPass.slope) + curve::SlopeToDesign(cuts.lowPass.slope));
        const LGateRecord gate = unit.GetGate(c);
        sink = sink + grids::ThresholdText(grids::StoredToThresholdPosition(gate.threshold)).size();
        sink = sink + grids::TimeText(gate.attack).size() + grids::TimeText(gate.release).size() +
               grids::TimeText(gate.hold).size();
        const LCompRecord comp = unit.GetComp(c);
        sink = sink + grids::RatioText(comp.ratio).size();
        sink = sink + grids::ThresholdText(grids::StoredToThresholdPosition(comp.threshold)).size();
        for (int s = 0; s < img::kMixSources; ++s)
            sink = sink + grids::VolumeCodeText(unit.GetMix(c, s)).size();
    }
    sink = sink + unit.GetPresetName().size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TempFile file("prs");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool valid = presetfile::ParsePresetFile(bytes).has_value();

    RecordingHost unitHost;
    LUnitControl unit(&unitHost);
    FakeTransferHost host;
    PresetTransfer transfer(unit, host);
    const bool opened = transfer.OpenPresetFile(file.Write(bytes));
    FUZZ_CHECK(opened == valid);
    FUZZ_CHECK(opened == host.messages.empty());
    CheckSent(host.sent);
    if (!opened)
        return 0;

    transfer.ContinuePresetLoad();
    // The whole stream went out, in order, each command well formed.
    FUZZ_CHECK(unitHost.sent.size() == unit.BuildPresetStream().size());
    CheckSent(unitHost.sent);
    CheckSent(host.sent);

    // Saved again: the same bytes, up to the line end the file closes with.
    const QByteArray saved = presetfile::BuildPresetFile(unit);
    FUZZ_CHECK(saved.size() == bytes.size() && saved.left(saved.size() - 2) == bytes.left(bytes.size() - 2));
    ShowValues(unit, size > 100 ? data[100] % (ch::kCount * img::kBandCount) : 0);
    return 0;
}
