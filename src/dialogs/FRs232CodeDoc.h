#pragma once

#include "dialogs/Rs232CodeWindow.h"

// The Chinese RS-232 code document (fmRs232Code); nothing in the program
// opens it.
class TfmRs232Code : public TRs232CodeWindow
{
    Q_OBJECT

public:
    explicit TfmRs232Code(DialogTextHost& host, QWidget* parent = nullptr);
};
