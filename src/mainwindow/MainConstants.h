#pragma once

#include <array>

// Unit-wide constants of the main window.
namespace mainconst {

inline constexpr const char* kProgramTitle = "TOLVEN88 DSP Processor Editor";
inline constexpr const char* kVersionText = "V1.3";
// The application's own title keeps the older version text.
inline constexpr const char* kApplicationTitle = "TOLVEN88 DSP Processor Editor V1.1";
inline constexpr const char* kProvisionalAddress = "192.168.1.101";

inline constexpr std::array<const char*, 16> kCompRatioLabels = {
    "1.0", "1.1", "1.3", "1.5", "1.7", "2.0", "2.5", "3.0",
    "3.5", "4.0", "5.0", "6.0", "8.0", "10.0", "20.0", "Limit"};

inline constexpr double kSamplesPerMs = 48.0;
inline constexpr double kSpeedOfSound = 343.5;
inline constexpr double kDspCapacity = 8266.0;
inline constexpr double kFrequencyStep = 1.023373891996775; // 2^(1/30)

// Design size of the window; the layout rules work on the difference.
inline constexpr int kDesignWidth = 1125;
inline constexpr int kDesignHeight = 728;
inline constexpr int kPresetBarTop = 626;

// Pages (the page buttons' Tags).
inline constexpr int kPageGain = 42;

} // namespace mainconst
