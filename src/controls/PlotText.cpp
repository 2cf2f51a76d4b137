/*
 * Turns doubles into texts for plot labels and band read-outs, always with the point as decimal
 * separator, because std::to_chars ignores the locale. formatFloat handles NaN and infinities
 * first, then picks a form: general rounds once in scientific form and lets the rounded exponent
 * choose fixed or exponent text, while number and currency add comma groups to the fixed text.
 * formatFixed pads to a width, and the three line helpers build band read-outs on top of it.
 */
#include "controls/PlotText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace plottext {
namespace {

std::string toChars(double value, std::chars_format fmt, int decimals)
{
    char buf[512];
    // On failure, such as a text longer than the buffer, the result is "0".
    const auto r = std::to_chars(buf, buf + sizeof buf, value, fmt, decimals);
    if (r.ec != std::errc())
        return "0";
    return std::string(buf, r.ptr);
}

// Only a text with a point loses zeros, so "100" stays whole; "1.500" becomes "1.5" and "2.000"
// becomes "2".
void stripTrailingZeros(std::string& s)
{
    if (s.find('.') == std::string::npos)
        return;
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.')
        s.pop_back();
}

// The sign is always written and the digits are padded to at least `digits`, clamped to 0-4. For
// example, exponent 5 with 3 digits gives "E+005", and -12 with 1 digit gives "E-12".
std::string exponentText(int exponent, int digits)
{
    std::string e = std::to_string(std::abs(exponent));
    digits = std::clamp(digits, 0, 4);
    if (int(e.size()) < digits)
        e.insert(0, std::size_t(digits) - e.size(), '0');
    return std::string("E") + (exponent < 0 ? "-" : "+") + e;
}

// Worked cases: 123456 at precision 3 gives "1.23e+05", and exponent 5 >= 3 selects "1.23E+05"
// (digits 2). 0.0123 gives exponent -2, so the fixed form with 3-1+2 = 4 decimals is "0.0123". A
// value of -0.0 also compares equal to 0.0 and returns "0".
std::string general(double value, int precision, int digits)
{
    precision = std::clamp(precision, 1, 18);
    if (value == 0.0)
        return "0";
    // Round to the precision first; the exponent of the rounded value decides the form.
    const std::string sci = toChars(value, std::chars_format::scientific, precision - 1);
    const auto ePos = sci.find('e');
    // atoi reads the sign and digits after the 'e'.
    const int exponent = std::atoi(sci.c_str() + ePos + 1);
    if (exponent < -5 || exponent >= precision) {
        std::string mantissa = sci.substr(0, ePos);
        stripTrailingZeros(mantissa);
        return mantissa + exponentText(exponent, digits);
    }
    // Rounded at the same digit as the scientific text above, so the exponent holds.
    std::string fixed = toChars(value, std::chars_format::fixed, std::max(0, precision - 1 - exponent));
    stripTrailingZeros(fixed);
    if (fixed == "-0")
        fixed = "0";
    return fixed;
}

// The integer part gets a comma every three digits from its right end, and the sign and decimals
// are kept aside. For example, "-1234567.89" becomes "-1,234,567.89".
std::string withThousands(const std::string& fixed)
{
    const bool negative = !fixed.empty() && fixed[0] == '-';
    std::string body = negative ? fixed.substr(1) : fixed;
    const auto dot = body.find('.');
    std::string intPart = body.substr(0, dot);
    const std::string rest = dot == std::string::npos ? "" : body.substr(dot);
    for (int i = int(intPart.size()) - 3; i > 0; i -= 3)
        intPart.insert(std::size_t(i), ",");
    return (negative ? "-" : "") + intPart + rest;
}

} // namespace

QString formatFloat(double value, TStringFloatFormat format, int precision, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // `digits` means decimals for the fixed, number and currency forms, but exponent width for the
    // exponent and general forms.
    const int decimals = std::clamp(digits, 0, 18);
    std::string text;
    switch (format) {
    case sffExponent: {
        // Unlike the general form, this mantissa keeps its trailing zeros.
        const std::string sci = toChars(value, std::chars_format::scientific, std::clamp(precision, 1, 18) - 1);
        const auto ePos = sci.find('e');
        text = sci.substr(0, ePos) + exponentText(std::atoi(sci.c_str() + ePos + 1), digits);
        break;
    }
    case sffFixed: text = toChars(value, std::chars_format::fixed, decimals); break;
    case sffNumber: text = withThousands(toChars(value, std::chars_format::fixed, decimals)); break;
    case sffCurrency: text = "$" + withThousands(toChars(value, std::chars_format::fixed, decimals)); break;
    case sffGeneral:
    default: text = general(value, precision, digits); break;
    }
    return QString::fromStdString(text);
}

// A non-finite value takes formatFloat's NAN or INF text. For example, 3.14159 with width 6 and 2
// decimals gives "  3.14".
QString formatFixed(double value, int width, int decimals)
{
    QString s = std::isfinite(value) ? QString::fromStdString(toChars(value, std::chars_format::fixed, decimals))
                                     : formatFloat(value, sffGeneral, 1, 0);
    if (s.size() < width)
        s.prepend(QString(width - s.size(), QLatin1Char(' ')));
    return s;
}

QString frequencyLine(float frequencyHz)
{
    // The test runs on the unrounded value, so 999.96 reads "1000.0Hz", while 1500 gives
    // "1.50KHz".
    if (frequencyHz < 1000)
        return formatFixed(frequencyHz, 4, 1) + QStringLiteral("Hz");
    return formatFixed(frequencyHz * 0.001, 4, 2) + QStringLiteral("KHz");
}

QString qLine(double q) { return QStringLiteral("Q:") + formatFixed(q, 4, 2); }

QString gainLine(double gain) { return formatFixed(gain, 4, 1) + QStringLiteral("dB"); }

} // namespace plottext
