/*
 * The legacy editor: 15 rows, 490 by 220, three type names.
 */
#include "controls/MyPEQ.h"

const QStringList TMyPEQ::DefaultEqTypeString = {"Peak", "Low Shelf", "High Shelf"};

TMyPEQ::TMyPEQ(QWidget* parent) : PeqBandEditor(Variant{15, QSize(490, 220), DefaultEqTypeString, true}, parent) {}
