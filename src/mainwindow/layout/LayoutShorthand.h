#pragma once

// Shorthand shared by the table files.
#include "mainwindow/layout/ControlFamily.h"
#include "mainwindow/layout/MainLayoutTables.h"

namespace layout {

using K = ControlKind;
using S = TextStyle;

// Per-channel Tags: inputs 0-15 (and Dante inputs 16-23), outputs 26-33, Dante outputs 34-41.
inline constexpr TagRule kInputTags{.first = 0, .step = 1};
inline constexpr TagRule kOutputTags{.first = 26, .step = 1};
inline constexpr TagRule kDanteOutputTags{.first = 34, .step = 1};

// Cut-filter slopes as the lists hold them (value sent = item + 1).
inline constexpr const char* kSlopeItems = "BW -6|BL -6|BW -12|BL -12|LK -12|BW -18|BL -18|BW -24|BL -24|LK -24";
// Microphone gain, item i reads 50 - i dB.
inline constexpr const char* kMicGainItems =
    "50dB|49dB|48dB|47dB|46dB|45dB|44dB|43dB|42dB|41dB|40dB|39dB|38dB|37dB|36dB|35dB|34dB|33dB|32dB|31dB|"
    "30dB|29dB|28dB|27dB|26dB|25dB|24dB|23dB|22dB|21dB|20dB|19dB|18dB|17dB|16dB|15dB|14dB|13dB|12dB|11dB|"
    "10dB|9 dB|8 dB|7 dB|6 dB|5 dB|4 dB|3 dB|2 dB|1 dB|0 dB";
inline constexpr const char* kParamKeyText = "Frequency ( \u2190 / \u2192 ) Q(\uFF0B/\uFF0D) Gain ( \u2191 / \u2193 )";

// Page sizes of the fader families that several tables hold: the channel gain
// on every surface, and the EQ and cut-filter frequency, Q and gain faders.
inline constexpr int kGainPage = 6;
inline constexpr int kFreqPage = 15;
inline constexpr int kQPage = 5;
inline constexpr int kEqGainPage = 3;

// Design sizes shared by several pages.
inline constexpr int kGraphWidth = 1112;
inline constexpr int kGraphHeight = 284;
inline constexpr int kParamTop = 292;
inline constexpr int kParamHeight = 282;

} // namespace layout
