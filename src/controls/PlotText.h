#pragma once

#include <QString>

// Number texts of the response plots. Every text uses the point as decimal
// separator whatever the locale.

enum TStringFloatFormat : unsigned char { sffGeneral, sffExponent, sffFixed, sffNumber, sffCurrency };

namespace plottext {

// A value formatted as the axis labels and the coordinate box write it:
// general = the shortest text of the value rounded to `precision` significant
// digits (scientific when its exponent is below -5 or not below the precision,
// the exponent with at least `digits` digits).
QString formatFloat(double value, TStringFloatFormat format, int precision, int digits);

// printf-style "%<width>.<decimals>f": fixed decimals, padded with leading
// blanks to the width.
QString formatFixed(double value, int width, int decimals);

// The read-out lines of a band: "%4.1fHz" below 1000 Hz else "%4.2fKHz",
// "Q:%4.2f" and "%4.1fdB".
QString frequencyLine(float frequencyHz);
QString qLine(double q);
QString gainLine(double gain);

} // namespace plottext
