#pragma once

#include "dialogs/Rs232Calculator.h"

class DialogTextHost;

// The code calculator with Chinese captions (fmRs232Cmd), shown for every
// language but English. The calculator reads no language text of the main
// window: its captions are its own.
class TfmRs232Cmd : public TRs232Calculator
{
    Q_OBJECT

public:
    explicit TfmRs232Cmd(DialogTextHost& host, QWidget* parent = nullptr);
};
