#pragma once

#include "platform/widgets/MouseShift.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QObject;
class TfmMain;

namespace delayentry {
// The text of a delay box with the current unit's suffix removed: each of the
// unit's spellings found anywhere drops the text's last characters ("ms"
// spellings two, "m" one, "ft" spellings two).
std::string StripUnitSuffix(std::string text, int unit);
// The leading decimal number of a text: blanks skipped, digits with at most
// one point; no digits give 0.
double LeadingNumber(std::string_view text);
// A typed delay (8-bit text) as samples within min..max in the unit, or
// nothing when the text is not a number of that unit.
std::optional<int> TypedSamples(std::string text, int unit, int min, int max);
// A run of count dashes, none below 1 and at most 396.
QString Dashes(int count);
} // namespace delayentry

// The output delays: the Delay page (Out1-8) and the Dante page's delay
// strips (Dante outputs 1-8). Each output has a fader, a box that takes
// typed values and a speaker on a dashed line that can be dragged; three
// unit buttons choose milliseconds, metres or feet for every text.
class DelayEditor
{
public:
    explicit DelayEditor(TfmMain& hub) : m_hub(hub) {}

    // Hands the handlers to the faders, boxes, unit buttons and lines.
    void Connect();

    // 1 from a press on a speaker until the button is released.
    int DelayDragging() const { return FDelayDragging; }

    // Handlers
    void isDelayOutAChange(QObject* sender);
    void isDelayOutIChange(QObject* sender);
    void cvdDelayOutAExit(QObject* sender);
    void cvdDelayOutAKeyDown(QObject* sender, std::uint16_t& key, TShiftState shift);
    void rzbUnit0Click(QObject* sender);
    void lbDelayLineOutAMouseDown(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);
    void lbDelayLineOutAMouseMove(QObject* sender, TShiftState shift, int x, int y);
    void lbDelayLineOutAMouseUp(QObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    // The unit the texts are in: the image's, shown on its button (a value
    // beyond feet shows and reads as feet).
    int CurrentUnit() const;

private:
    // stand-in until MirrorDelayToLinked lands with the link groups
    void MirrorDelayToLinked(int channel, int samples, int imageLeft);
    void ApplyTypedText(QObject* sender);

    TfmMain& m_hub;
    int FDelayDragging = 0;
};
