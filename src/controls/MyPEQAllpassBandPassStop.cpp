/*
 * Builds the 50-row, 490 by 420 editor in non-legacy mode. The protected constructor lets a
 * subclass pass its own type names, and the frequency conversion goes straight to the shared text
 * helpers.
 */
#include "controls/MyPEQAllpassBandPassStop.h"

#include "controls/PeqValueText.h"

const QStringList TMyPEQAllpassBandPassStop::DefaultEqTypeString = {
    " Peak       ", " Low Shelf  ", " High Shelf ", " Low Cut    ", " High Cut   ",
    " Allpass 1  ", " Allpass 2  ", " Band Pass  ", " Band Stop  "};
const QString TMyPEQAllpassBandPassStop::DefaultBypassString = QStringLiteral("   BYPASS   ");

TMyPEQAllpassBandPassStop::TMyPEQAllpassBandPassStop(QWidget* parent)
    : TMyPEQAllpassBandPassStop(DefaultEqTypeString, parent)
{
}

TMyPEQAllpassBandPassStop::TMyPEQAllpassBandPassStop(const QStringList& typeNames, QWidget* parent)
    : PeqBandEditor(Variant{50, QSize(490, 420), typeNames, false}, parent)
{
}

int TMyPEQAllpassBandPassStop::PeqFrequencyToIndex(double freq, bool inKHz)
{
    return peqtext::PeqFrequencyToIndex(freq, inKHz);
}
