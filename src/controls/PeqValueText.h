#pragma once

#include <QString>

#include <optional>

// Value texts and grid snapping of the EQ band editor. Texts always use the
// point as decimal separator, so a text the editor wrote reads back to the
// same grid position in every locale.
namespace peqtext {

constexpr int kFreqPosMin = -170; // frequency index - 170
constexpr int kFreqPosMax = 130;
constexpr int kGainPosMin = -120; // 0.1 dB steps
constexpr int kGainPosMax = 120;
constexpr int kQPosMin = 0;
constexpr int kQPosMax = 100;

// 1000 x 2^(p/30) Hz for a frequency position p.
double FrequencyOfPosition(int position);

// "99.2Hz" below 1000 Hz, "1.00KHz" from there on.
QString FrequencyText(double hz);
// Two decimals after rounding to three significant digits: "0.40", "128.00".
QString QText(double q);
// Shortest decimal form and "dB": "-2.9dB", "0dB", "12dB".
QString GainText(double db);

// Position of a frequency in Hz: three significant digits (at most two
// decimals), then a first decimal of 6 or more steps away from zero.
int SnapFrequencyPosition(double hz);
// The older editor's rule: whole part, one step further when the first
// decimal of the exact position is 6 or more.
int SnapFrequencyPositionLegacy(double hz);
// Gain of a whole band write: hundredths, last digit 6-9 steps away from zero.
int SnapGainPosition(double db);
// Gain x stepsPerDb with the fraction dropped toward zero.
int TruncGainPosition(double db, double stepsPerDb);
// Q index with the fraction dropped, limited to the table.
int QPositionOfIndex(double qIndex);

// Unit frequency index 0-300; a fraction of exactly one half rounds down.
int PeqFrequencyToIndex(double freq, bool inKHz);

// The number at the start of a text: optional minus, digits, optional point
// and digits. Anything else (a comma, a later minus) ends it.
double LeadingNumber(const QString& text);

struct TypedFrequency {
    double value = 0.0;
    bool inKHz = false;
};
// Typed frequency with an optional Hz / k unit; nullopt for invalid text.
// strict: the older editor's rules (digits and the point only, the whole
// text must be one number).
std::optional<TypedFrequency> ParseFrequencyText(QString text, bool strict = false);
// Typed Q value; nullopt for invalid text.
std::optional<double> ParseQText(const QString& text, bool strict = false);
// Typed gain with an optional dB unit: position in 0.1 dB steps, limited to
// +-12 dB; nullopt for rejected text.
std::optional<int> ParseGainText(QString text);
// The older editor's gain: digits, point and minus, strict conversion,
// cut toward zero to 0.5 dB; position in 0.5 dB steps, limited to +-12 dB.
std::optional<int> ParseGainTextLegacy(QString text);

} // namespace peqtext
