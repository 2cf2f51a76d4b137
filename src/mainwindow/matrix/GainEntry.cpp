/*
 * Turns a typed gain into a slider position, or a Rejected or Unreadable result carrying the text.
 * The text is trimmed of a dB unit, checked for allowed characters, cut to one decimal, stepped to
 * 0.5 dB below -20 dB and clamped to -60..0 dB. LeadingNumber reads the value at each step.
 */
#include "mainwindow/matrix/GainEntry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace matrix {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A whole text that is one integer, blanks before it allowed.
std::optional<int> PlainInteger(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == ' ')
        ++at;
    text.remove_prefix(at);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    // A sign left after the plus, or any blank inside the text, makes the parse fail or stop
    // short, and the result is rejected.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

GainEntry Rejected(std::string text) { return {GainEntry::Kind::Rejected, 0, std::move(text)}; }

} // namespace

// Reads an optional sign, digits and one fraction from the front, ignoring whatever follows. With
// no digit it returns 0, so "12x" gives 12 and "x" gives 0.
double LeadingNumber(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    double sign = 1.0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        sign = text[at] == '-' ? -1.0 : 1.0;
        ++at;
    }
    const std::size_t start = at;
    bool digits = false;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
        digits = true;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    std::string number(text.substr(start, at - start));
    // A leading zero is added so from_chars reads ".5" as 0.5.
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return sign * value;
}

GainEntry NormaliseGainEntry(std::string_view typed)
{
    std::string text(typed);

    // The unit may be typed after the number in any case.
    for (const char* unit : {"dB", "DB", "db", "Db"})
        if (text.find(unit) != std::string::npos)
            text.resize(text.size() - 2);

    if (text.empty() || text == "-" || text == ".")
        return Rejected(text);
    if (!std::all_of(text.begin(), text.end(), [](char c) {
            return IsDigit(c) || c == '.' || c == ',' || c == '-' || c == '+' || c == ' ';
        }))
        return Rejected(text);
    if (std::count(text.begin(), text.end(), '.') > 1 || std::count(text.begin(), text.end(), '-') > 1)
        return Rejected(text);

    // One decimal at most; below -20 dB the value goes to the next 0.5 dB
    // step toward 0 dB.
    if (const std::size_t point = text.find('.'); point != std::string::npos) {
        // A point with nothing after it, as in "-3.", is rejected.
        if (point + 1 >= text.size())
            return Rejected(text);
        // Extra decimals are cut, not rounded: "-25.37" becomes "-25.3".
        text.resize(point + 2);
        if (LeadingNumber(text) < -20.0) {
            const char decimal = text[point + 1];
            // A comma or sign right after the point is not a digit, so "-25.," is Unreadable.
            if (!IsDigit(decimal))
                return {GainEntry::Kind::Unreadable, 0, text};
            // "-25.7" becomes "-25.5" and "-25.3" becomes "-25"; a decimal of 5 stays.
            if (decimal >= '6') {
                text[point + 1] = '5';
            } else if (decimal <= '4') {
                const std::optional<int> whole = PlainInteger(std::string_view(text).substr(0, point));
                if (!whole)
                    return {GainEntry::Kind::Unreadable, 0, text};
                text = std::to_string(*whole);
            }
        }
    }

    double value = LeadingNumber(text);
    if (value < -60.0) {
        text = "-60";
        value = -60.0;
    } else if (value > 0.0) {
        text = "0";
        value = 0.0;
    }
    const int tenths = static_cast<int>(std::lround(value * 10.0));
    // Down to -20 dB each tenth is one step; below it each 0.5 dB is one step. Example: -10 dB
    // gives -100; -30 dB gives -200 + (-100) / 5 = -220; -60 dB gives -280, the clamp's floor.
    int position = tenths >= -200 ? tenths : -200 + (tenths + 200) / 5;
    position = std::clamp(position, -280, 0);
    return {GainEntry::Kind::Accepted, position, text};
}

} // namespace matrix
