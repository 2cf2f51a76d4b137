#pragma once

#include "controls/PeqBandEditor.h"

// The older band editor: 15 rows, three band types, 0.5 dB gain steps, a
// check box for bypass and spinners inside the boxes. Placed on no form.
class TMyPEQ : public PeqBandEditor
{
    Q_OBJECT

public:
    static const QStringList DefaultEqTypeString;

    explicit TMyPEQ(QWidget* parent = nullptr);
};
