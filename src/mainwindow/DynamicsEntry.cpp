/*
 * Turns the text typed into a gate or compressor box into a fader position, and builds the box
 * text back from a position. Each entry function strips its unit suffixes, checks which characters
 * it allows, reads a number with the helpers in the unnamed namespace, and then holds it to the
 * fader's range or steps it onto the fader's grid. The box-text functions do the reverse and are
 * applied to the fader's position after the fader has clamped it. Nothing here keeps state, so the
 * functions can be called in any order.
 */
#include "mainwindow/DynamicsEntry.h"

#include "model/GridConvert.h"
#include "model/ValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dynentry {

namespace {

// All four case spellings of each unit are listed, and StripSuffixes tries every one of them.
constexpr std::string_view kDecibelSuffixes[] = {"dB", "DB", "db", "Db"};
constexpr std::string_view kTimeSuffixes[] = {"ms", "Ms", "mS", "MS"};
// A typed whole number stops growing here: far beyond every fader's range,
// far inside an int.
constexpr long long kSaturation = 1000000000LL;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Each suffix found anywhere in the text takes the text's last two characters.
template <std::size_t N>
std::string StripSuffixes(std::string s, const std::string_view (&suffixes)[N])
{
    for (std::string_view suffix : suffixes)
        if (s.find(suffix) != std::string::npos)
            s.erase(s.size() - std::min<std::size_t>(2, s.size()));
    return s;
}

bool OnlyOf(std::string_view s, std::string_view extra)
{
    return std::all_of(s.begin(), s.end(), [&](char c) { return IsDigit(c) || extra.find(c) != std::string_view::npos; });
}

std::size_t CountOf(std::string_view s, char c)
{
    return std::size_t(std::count(s.begin(), s.end(), c));
}

// The digits after leading blanks, as a number held at kSaturation.
long long LeadingWhole(std::string_view s)
{
    // Reading stops at the first non-digit, so "12x" reads 12, and a text with no digits reads 0.
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    long long n = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i)
        n = std::min(kSaturation, n * 10 + (s[i] - '0'));
    return n;
}

// The decimal number at the start: blanks, a sign, digits, a point and
// digits. Nothing when no digit is there to read.
std::optional<double> LeadingDecimal(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return std::nullopt;
    // The number is cut from after the sign, and the sign is applied at the end: " -.5" becomes
    // ".5", then "0.5", and finally -0.5; "7." is read as "7".
    std::string number(s.substr(start, i - start));
    if (number.front() == '.')
        number.insert(number.begin(), '0');
    if (number.back() == '.')
        number.pop_back();
    double v = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), v);
    // A magnitude too large for a double becomes HUGE_VAL instead of being refused, so the
    // callers' clamp or table search treats it as the largest value.
    if (result.ec == std::errc::result_out_of_range)
        v = HUGE_VAL;
    else if (result.ec != std::errc())
        return std::nullopt;
    return negative ? -v : v;
}

// "-12", "+12", "12" (after leading blanks) written back as "-12", "12";
// nothing for any other text.
std::optional<std::string> WholeNumberText(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // A lone sign, or a text of blanks only, gives nothing.
    if (i == s.size())
        return std::nullopt;
    long long n = 0;
    for (; i < s.size(); ++i) {
        if (!IsDigit(s[i]))
            return std::nullopt;
        n = std::min(kSaturation, n * 10 + (s[i] - '0'));
    }
    return std::to_string(negative ? -n : n);
}

} // namespace

std::optional<int> TimeEntry(std::string_view text, const Fader& fader)
{
    const std::string s = StripSuffixes(std::string(text), kTimeSuffixes);
    if (s.empty() || !grids::IsNumericText(s))
        return std::nullopt;
    // The box shows position + 1 milliseconds, so the typed value is held to Min + 1 .. Max + 1
    // and then has one taken off. With Min 0 and Max 2999, "4000" becomes 3000 and then position
    // 2999; "0" is raised to 1 and becomes position 0. "250ms" is refused when the fader already
    // sits at 249.
    long long n = LeadingWhole(s);
    if (n <= fader.min + 1LL)
        n = fader.min + 1LL;
    if (n >= fader.max + 1LL)
        n = fader.max + 1LL;
    if (n - 1 == fader.position)
        return std::nullopt;
    return int(n - 1);
}

std::optional<int> ThresholdEntry(std::string_view text, const Fader& fader)
{
    std::string s = StripSuffixes(std::string(text), kDecibelSuffixes);
    // A comma passes this check, but LeadingDecimal stops at it, so "1,5" reads 1 and gives
    // position 2.
    if (s.empty() || s == "-" || s == "." || !OnlyOf(s, ".,-+ ") || CountOf(s, '.') > 1 || CountOf(s, '-') > 1)
        return std::nullopt;
    // The tenths digit picks the step. From 6 to 9 the text is cut after that digit ("-12.75"
    // becomes "-12.7"). From 0 to 4 only the whole part before the point stays ("-12.3" becomes
    // "-12"). A 5 is kept as typed.
    if (const std::size_t point = s.find('.'); point != std::string::npos) {
        if (point + 1 >= s.size())
            return std::nullopt;
        const char first = s[point + 1];
        if (first >= '6' && first <= '9') {
            s.erase(point + 2);
        } else if (first >= '0' && first <= '4') {
            // Only a whole number before the point can be stepped down to.
            const auto whole = WholeNumberText(std::string_view(s).substr(0, point));
            if (!whole)
                return std::nullopt;
            s = *whole;
        } else if (first != '5') {
            return std::nullopt;
        }
    }
    const auto read = LeadingDecimal(s);
    if (!read)
        return std::nullopt;
    // Positions are half-dB steps, and the doubling is truncated toward zero: -12.7 gives -25.4
    // and then position -25, which is -12.5 dB.
    const double v = std::clamp(*read, -90.0, 20.0);
    if (v * 2 == double(fader.position))
        return std::nullopt;
    return int(std::trunc(v * 2));
}

std::optional<int> RatioEntry(std::string_view text, const Fader& fader)
{
    std::string s = StripSuffixes(std::string(text), kDecibelSuffixes);
    if (s.empty() || s == ":" || s == "." || !OnlyOf(s, ":., ") || CountOf(s, '.') > 1 || CountOf(s, ':') > 1)
        return std::nullopt;
    // In the "1:" form the text must start with '1'. The rest is read from the original text, so
    // "1:4dB" gives "4dB", which LeadingDecimal reads as 4.
    if (s.find(':') != std::string::npos) {
        if (s.front() != '1')
            return std::nullopt;
        // The box's own text after "1:", its suffix no longer stripped.
        s = text.size() > 2 ? std::string(text.substr(2)) : std::string();
    }
    // A trailing point is refused, so "4." gives nothing.
    if (s.empty() || s.back() == '.')
        return std::nullopt;
    const auto read = LeadingDecimal(s);
    if (!read)
        return std::nullopt;
    // The search stops at Max or at the table's end, whichever comes first. It returns the first
    // entry not smaller than the value, so a value between two entries takes the larger one. A
    // value past every entry gives Max + 1.
    const int last = std::min(fader.max, grids::kCompRatioCount - 1);
    for (int i = 0; i <= last; ++i)
        if (*read <= grids::CompRatioTable[std::size_t(i)])
            return i;
    return fader.max + 1;
}

std::string TimeBoxText(int position)
{
    // The addition is done in long long so it cannot overflow an int. Position 249 shows "250ms".
    return std::to_string(position + 1LL) + "ms";
}

std::string ThresholdBoxText(int position)
{
    // Position 25 gives 12.5 and position -6 gives -3.0. The last argument is true from position 0
    // up, which matches the leading "+" in the header's examples.
    return grids::FormatFixed(position * 0.5L, 1, position >= 0);
}

std::string RatioBoxText(int position, int max)
{
    // The label index is clamped into the table. At Max the label stands alone; every other
    // position gets the "1:" prefix.
    const std::string label(grids::CompRatioLabels[std::size_t(grids::ClampRatioIndex(position))]);
    return position == max ? label : "1:" + label;
}

} // namespace dynentry
