#pragma once

// The forms whose own windows are still to come, with the operations the main
// window calls on them. Each keeps what it is handed (see TStandInForm); when
// a form is built for real it moves to its own unit with these operations.

#include "dialogs/StandInForm.h"
#include "model/UnitImage.h"

#include <QByteArray>

#include <array>
#include <cstdint>

// --- forms the main window only shows ---

// The RS-232 code documents (Chinese, English); nothing opens them.
class TfmRs232Code : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmRs232Code(DialogTextHost& host, QWidget* parent = nullptr);
};

class TfmRs232CodeEnglish : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmRs232CodeEnglish(DialogTextHost& host, QWidget* parent = nullptr);
};

// The RS-232 control code calculators (Chinese, English captions).
class TfmRs232Cmd : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmRs232Cmd(DialogTextHost& host, QWidget* parent = nullptr);
};

class TfmRs232CmdEnglish : public TStandInForm
{
    Q_OBJECT
public:
    explicit TfmRs232CmdEnglish(DialogTextHost& host, QWidget* parent = nullptr);
};

