#pragma once

#include <string>
#include <string_view>

// What the user typed into a cross-point's gain box, read as an up-down
// position (-280..0: 0.1 dB steps from -20 dB up, 0.5 dB below). Every column
// reads the same way, independent of the system's locale.
namespace matrix {

struct GainEntry {
    enum class Kind { Accepted, Rejected, Unreadable };
    Kind kind = Kind::Rejected;
    int position = 0;   // Accepted: the new position
    std::string text;   // the text as it stood when it was read
};

// The number at the start of the text as strtod reads it in the C locale
// (blanks, a sign, digits with at most one point); 0 when there is none.
double LeadingNumber(std::string_view text);

GainEntry NormaliseGainEntry(std::string_view typed);

} // namespace matrix
