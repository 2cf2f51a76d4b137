/*
 * Gives the response plot its read-out rules: types 0 to 2 show Q, frequency and gain, types 3, 5
 * and 7 frequency only, and every other type Q and frequency, for shown and selected handles
 * alike.
 */
#include "controls/LMyFFTDrawHpLp6dB.h"

namespace {

// Cut filters, first-order all-pass and band-pass show their frequency only.
ReadoutLines hpLpLines(int type)
{
    if (type <= 2)
        return ReadoutLines::QFreqGain;
    if (type == 3 || type == 5 || type == 7)
        return ReadoutLines::Freq;
    return ReadoutLines::QFreq;
}

} // namespace

const FftDrawVariant LMyFFTDrawHpLp6dB::Variant = {hpLpLines, hpLpLines, true};

LMyFFTDrawHpLp6dB::LMyFFTDrawHpLp6dB(QWidget* parent) : LMyFFTDrawBase(Variant, parent) {}

LMyFFTDrawHpLp6dB::LMyFFTDrawHpLp6dB(const LMyFFTDrawHpLp6dB& source, QWidget* parent)
    : LMyFFTDrawBase(Variant, parent)
{
    AssignPlot(&source);
}
