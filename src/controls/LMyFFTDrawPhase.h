#pragma once

#include "controls/LMyFFTDrawBase.h"

// The twin plot: the same control with its own read-out rules and without the
// read-outs of all handles.
class LMyFFTDrawPhase : public LMyFFTDrawBase
{
public:
    explicit LMyFFTDrawPhase(QWidget* parent = nullptr);
    LMyFFTDrawPhase(const LMyFFTDrawPhase& source, QWidget* parent);

    static const FftDrawVariant Variant;
};
