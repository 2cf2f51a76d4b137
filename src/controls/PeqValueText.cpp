/*
 * Converts between band values, the text in the editor's boxes and spinner positions on the
 * frequency, Q and gain grids. Frequency positions lie on a logarithmic grid of thirty steps per
 * octave, with position 0 at 1 kHz and grid index 170. Parsing strips unit suffixes, checks the
 * characters, then reads the number: strict mode needs a full C-locale conversion, while lenient
 * mode takes only the leading number. The Legacy functions round differently and count gain in
 * half-dB steps rather than tenths.
 */
#include "controls/PeqValueText.h"

#include "model/ValueGrids.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace peqtext {

namespace {

// A double that may be anything (NaN, huge) to an int within [lo, hi].
int clampToInt(double v, int lo, int hi)
{
    // The range checks come before the cast, so NaN or out-of-range doubles never reach
    // static_cast<int>.
    if (std::isnan(v))
        return lo;
    if (v <= lo)
        return lo;
    if (v >= hi)
        return hi;
    return static_cast<int>(v);
}

double gridPosition(double hz)
{
    // Equals 30 * log2(hz / 1000); for example, 2000 Hz gives 30 and 500 Hz gives -30.
    return std::log(hz * 0.001) / std::log(std::pow(2.0, 1.0 / 30.0));
}

bool onlyChars(const QString& s, const QString& allowed)
{
    // ASCII digits always pass, and every other character must appear in allowed.
    return std::all_of(s.begin(), s.end(), [&](QChar c) { return c.isDigit() && c.unicode() < 128 ? true : allowed.contains(c); });
}

// Drops the last `count` characters once for every listed unit found anywhere
// in the text; each test sees what the earlier ones left.
bool dropUnits(QString& s, std::initializer_list<const char*> units, int count)
{
    bool found = false;
    for (const char* u : units) {
        if (s.contains(QLatin1String(u))) {
            // For example, "1kHz" loses "Hz" to the first call and becomes "1k"; a later call for
            // "k" then leaves "1".
            s.chop(count);
            found = true;
        }
    }
    return found;
}

} // namespace

double FrequencyOfPosition(int position)
{
    // Position 0 is grid index 170; PeqFrequencyToIndex applies the same offset in reverse.
    return grids::IndexToFrequency(position + 170);
}

QString FrequencyText(double hz)
{
    // For example, 1500 gives "1.50KHz" and 440 gives "440.0Hz".
    if (hz >= 1000.0)
        return QString::number(hz / 1000.0, 'f', 2) + QStringLiteral("KHz");
    return QString::number(hz, 'f', 1) + QStringLiteral("Hz");
}

QString QText(double q)
{
    // Rounds to three significant digits, then shows two decimals: 0.7071 becomes 0.707 and is
    // shown as "0.71".
    const double rounded = QString::number(q, 'g', 3).toDouble();
    return QString::number(rounded, 'f', 2);
}

QString GainText(double db)
{
    // -0.0 compares equal to 0.0, so this assignment stores +0.
    if (db == 0.0)
        db = 0.0; // no "-0"
    return QString::number(db, 'g', 15) + QStringLiteral("dB");
}

int SnapFrequencyPosition(double hz)
{
    const double x = gridPosition(hz);
    // 0 Hz gives -inf and NaN fails x > 0, so both land on kFreqPosMin.
    if (!std::isfinite(x))
        return x > 0 ? kFreqPosMax : kFreqPosMin;
    // Three significant digits, at most two decimals, halves away from zero.
    const double ax = std::fabs(x);
    const int decimals = ax >= 99.95 ? 0 : (ax >= 9.995 ? 1 : 2);
    const double scale = std::pow(10.0, decimals);
    // Only the first decimal of the rounded value decides. For 1040 Hz, x ≈ 1.697 becomes 170
    // hundredths, so pos is 1, and first decimal 7 moves it to 2.
    double hundredths = std::round(x * scale) * (100.0 / scale);
    hundredths = std::round(hundredths);
    const long long h = static_cast<long long>(std::clamp(hundredths, -1e9, 1e9));
    long long pos = h / 100;
    const long long firstDecimal = (std::llabs(h) / 10) % 10;
    if (firstDecimal >= 6)
        pos += (h < 0) ? -1 : 1;
    return static_cast<int>(std::clamp<long long>(pos, kFreqPosMin, kFreqPosMax));
}

int SnapFrequencyPositionLegacy(double hz)
{
    const double x = gridPosition(hz);
    if (!std::isfinite(x))
        return x > 0 ? kFreqPosMax : kFreqPosMin;
    const double whole = std::trunc(x);
    double pos = whole;
    // Uses the unrounded fraction, so x = 1.597 stays at 1, while SnapFrequencyPosition gives 2.
    if (std::fabs(x - whole) >= 0.6)
        pos += (x < 0) ? -1.0 : 1.0;
    return clampToInt(pos, kFreqPosMin, kFreqPosMax);
}

int SnapGainPosition(double db)
{
    // Works in hundredths and returns tenths of a dB. For 2.875, p is 287 and pos is 28;
    // hundredths digit 7 then moves it to 29.
    const double hundredths = std::trunc(db * 100.0);
    if (!std::isfinite(hundredths))
        return std::isnan(hundredths) ? 0 : (hundredths > 0 ? kGainPosMax : kGainPosMin);
    const long long p = static_cast<long long>(std::clamp(hundredths, -1e9, 1e9));
    long long pos = p / 10;
    if (std::llabs(p) % 10 >= 6)
        pos += (p < 0) ? -1 : 1;
    return static_cast<int>(std::clamp<long long>(pos, kGainPosMin, kGainPosMax));
}

int TruncGainPosition(double db, double stepsPerDb)
{
    // Limits the result to ±12 dB counted in steps, for example ±120 at 10 steps per dB.
    const int limit = static_cast<int>(12.0 * stepsPerDb);
    const double v = std::trunc(db * stepsPerDb);
    if (std::isnan(v))
        return 0;
    return clampToInt(v, -limit, limit);
}

int QPositionOfIndex(double qIndex)
{
    return clampToInt(std::trunc(qIndex), kQPosMin, kQPosMax);
}

int PeqFrequencyToIndex(double freq, bool inKHz)
{
    if (inKHz)
        freq *= 1000.0;
    // The position is shifted by 170 and rounded up only when the fraction is strictly over one
    // half. For example, 2000 Hz gives 200.
    const double x = gridPosition(freq) + 170.0;
    if (std::isnan(x))
        return 0;
    const double whole = std::trunc(x);
    double i = whole;
    if (x - whole > 0.5)
        i += 1.0;
    return clampToInt(i, 0, 300);
}

double LeadingNumber(const QString& text)
{
    QString number;
    int i = 0;
    // Reads an optional '-', ASCII digits, then an optional '.' and more digits, and stops at the
    // first other character: "-.5" gives -0.5, "12,5" gives 12, and "abc" gives 0.
    if (i < text.size() && text[i] == u'-') {
        number += u'-';
        ++i;
    }
    QString whole, fraction;
    while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
        whole += text[i++];
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && text[i].isDigit() && text[i].unicode() < 128)
            fraction += text[i++];
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return 0.0;
    number += (whole.isEmpty() ? QStringLiteral("0") : whole) + u'.' + (fraction.isEmpty() ? QStringLiteral("0") : fraction);
    return QLocale::c().toDouble(number);
}

namespace {

// What the frequency and Q boxes share: the checks and the reading.
std::optional<double> readBoxNumber(const QString& s, bool strict)
{
    // "0.0" passes these checks and reads as 0; ParseFrequencyText rejects it afterwards.
    if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String("0") || s.count(u'.') > 1)
        return std::nullopt;
    if (!onlyChars(s, strict ? QStringLiteral(".") : QStringLiteral(".,")))
        return std::nullopt;
    if (!strict)
        return LeadingNumber(s);
    bool ok = false;
    const double v = QLocale::c().toDouble(s, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

} // namespace

std::optional<TypedFrequency> ParseFrequencyText(QString s, bool strict)
{
    dropUnits(s, {"HZ", "Hz", "hZ", "hz"}, 2);
    // For example, "2k" reads as 2 with inKHz set, and PeqFrequencyToIndex later multiplies it by
    // 1000.
    const bool inKHz = dropUnits(s, {"k", "K"}, 1);
    const auto value = readBoxNumber(s, strict);
    if (!value || *value == 0.0)
        return std::nullopt;
    return TypedFrequency{*value, inKHz};
}

std::optional<double> ParseQText(const QString& s, bool strict)
{
    return readBoxNumber(s, strict);
}

std::optional<int> ParseGainText(QString s)
{
    dropUnits(s, {"DB", "Db", "dB", "db"}, 2);
    if (s.isEmpty() || s == QLatin1String("-") || s == QLatin1String("."))
        return std::nullopt;
    if (!onlyChars(s, QStringLiteral(".,-")) || s.count(u'.') > 1 || s.count(u'-') > 1)
        return std::nullopt;
    const int point = s.indexOf(u'.');
    if (point >= 0) {
        if (point == s.size() - 1)
            return std::nullopt;
        // For example, "3.45dB" becomes "3.4" and returns 34 tenths; "-20" clamps to -120.
        s.truncate(point + 2); // one decimal, no rounding
    }
    double v = LeadingNumber(s);
    if (v < -12.0)
        v = -12.0;
    else if (v > 12.0)
        v = 12.0;
    return static_cast<int>(std::lround(v * 10.0));
}

std::optional<int> ParseGainTextLegacy(QString s)
{
    dropUnits(s, {"DB", "Db", "dB", "db"}, 2);
    if (s.isEmpty() || !onlyChars(s, QStringLiteral(".-")))
        return std::nullopt;
    bool ok = false;
    double v = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    v = std::clamp(v, -12.0, 12.0);
    // Truncates toward zero into half-dB steps: "5.7" gives 11 and "-0.3" gives 0.
    return static_cast<int>(std::trunc(v * 2.0));
}

} // namespace peqtext
