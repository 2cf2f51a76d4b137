// The typed-entry parsers of value boxes that read what the user typed
// into a position: the matrix cross-point gain. Input: the typed text as it
// comes from the box (any bytes). Accepted entries stay on the box's range,
// and the leading number is never NaN.

#include "FuzzSupport.h"

#include "mainwindow/matrix/GainEntry.h"

#include <cmath>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const matrix::GainEntry entry = matrix::NormaliseGainEntry(typed);
    if (entry.kind == matrix::GainEntry::Kind::Accepted)
        FUZZ_CHECK(entry.position >= -280 && entry.position <= 0);
    FUZZ_CHECK(!std::isnan(matrix::LeadingNumber(typed)));
    return 0;
}
