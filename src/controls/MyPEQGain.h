#pragma once

#include "controls/MyPEQAllpassBandPassStop.h"

// The same editor with the five shelving and cut types only. Placed on no form.
class TMyPEQGain : public TMyPEQAllpassBandPassStop
{
    Q_OBJECT

public:
    static const QStringList DefaultEqTypeString;

    explicit TMyPEQGain(QWidget* parent = nullptr);
};
