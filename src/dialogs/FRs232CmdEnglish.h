#pragma once

#include "dialogs/Rs232Calculator.h"

class DialogTextHost;

// The code calculator with English captions (fmRs232CmdEnglish), shown when
// the language is English.
class TfmRs232CmdEnglish : public TRs232Calculator
{
    Q_OBJECT

public:
    explicit TfmRs232CmdEnglish(DialogTextHost& host, QWidget* parent = nullptr);
};
