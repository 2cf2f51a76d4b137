#pragma once

#include <QString>

// The value texts of the Effect and Aux pages.
namespace bustext {

// An echo fader's box by its Tag: gain (0) and repeat (1) as bare numbers,
// delay (2) and pre-delay (3) in ms.
QString EchoText(int tag, int position);
// A reverb fader's box by its Tag: gain (0) and reflect (1) bare, time (2)
// as ReverbTimeText, pre-delay (3) in ms.
QString ReverbText(int tag, int position);
// Reverb time of position p: (p + 1)^2 tenths of a millisecond, "0.9 ms",
// "980 ms", "1.00 s".
QString ReverbTimeText(int position);
// The Aux compressor threshold, position p in 0.5 dB steps with a leading
// blank: " -90.0dB", "  +0.0dB", " +20.0dB".
QString AuxThresholdText(int position);

} // namespace bustext
