#pragma once

#include "dialogs/Rs232CodeWindow.h"

// The English RS-232 code document (fmRs232CodeEnglish); nothing in the
// program opens it.
class TfmRs232CodeEnglish : public TRs232CodeWindow
{
    Q_OBJECT

public:
    explicit TfmRs232CodeEnglish(DialogTextHost& host, QWidget* parent = nullptr);
};
