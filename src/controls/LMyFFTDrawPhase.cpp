/*
 * Gives the twin plot separate read-out rules for shown handles and for the selected one. They
 * agree up to type 6 and for types 10 and 11. Types 7 to 9 and 12 upward show nothing until
 * selected, and then Q and frequency.
 */
#include "controls/LMyFFTDrawPhase.h"

namespace {

ReadoutLines phaseShowLines(int type)
{
    if (type <= 2)
        return ReadoutLines::QFreqGain;
    if (type == 5 || type == 10 || type == 11)
        return ReadoutLines::Freq;
    if (type == 3 || type == 4 || type == 6)
        return ReadoutLines::QFreq;
    return ReadoutLines::Nothing;
}

ReadoutLines phaseSelectedLines(int type)
{
    if (type <= 2)
        return ReadoutLines::QFreqGain;
    if (type == 5 || type == 10 || type == 11)
        return ReadoutLines::Freq;
    return ReadoutLines::QFreq;
}

} // namespace

const FftDrawVariant LMyFFTDrawPhase::Variant = {phaseShowLines, phaseSelectedLines, false};

LMyFFTDrawPhase::LMyFFTDrawPhase(QWidget* parent) : LMyFFTDrawBase(Variant, parent) {}

LMyFFTDrawPhase::LMyFFTDrawPhase(const LMyFFTDrawPhase& source, QWidget* parent) : LMyFFTDrawBase(Variant, parent)
{
    AssignPlot(&source);
}
