#pragma once

// Typed values of the gate and compressor boxes: the time, threshold and
// ratio patterns that turn a box's 8-bit text into a fader position. Pure
// functions: the handlers read the fader, call one of these and move the
// fader or rewrite the box.

#include <optional>
#include <string>
#include <string_view>

namespace dynentry {

// The fader a box belongs to, as the handler reads it at run time.
struct Fader {
    int position = 0;
    int min = 0;
    int max = 0;
};

// The new position, or nothing when the text is refused (the box then gets
// the fader's own text back).
// Attack, release and hold: whole milliseconds ("250", "250ms"), held to
// the fader's range; refused when it names the position already there.
std::optional<int> TimeEntry(std::string_view text, const Fader& fader);
// Thresholds in dB, stepped toward zero onto the 0.5 dB grid and held to
// -90..+20; refused when it names the position already there.
std::optional<int> ThresholdEntry(std::string_view text, const Fader& fader);
// Ratios as "4", "4.0", "4dB" or "1:4", stepped up to the next ratio of the
// table; above 20.1 the limiter (Max + 1, which the fader holds to Max).
std::optional<int> RatioEntry(std::string_view text, const Fader& fader);

// What the boxes read after an entry: "250ms"; "+12.5", "-3.0", "+0.0";
// "1:2.5", or the label alone at the fader's Max ("Limit").
std::string TimeBoxText(int position);
std::string ThresholdBoxText(int position);
std::string RatioBoxText(int position, int max);

} // namespace dynentry
