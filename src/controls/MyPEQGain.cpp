/*
 * Reuses the 50-row editor with only the first five type names, through its protected constructor.
 */
#include "controls/MyPEQGain.h"

const QStringList TMyPEQGain::DefaultEqTypeString = {" Peak       ", " Low Shelf  ", " High Shelf ", " Low Cut    ",
                                                     " High Cut   "};

TMyPEQGain::TMyPEQGain(QWidget* parent) : TMyPEQAllpassBandPassStop(DefaultEqTypeString, parent) {}
