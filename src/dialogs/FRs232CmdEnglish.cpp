/*
 * Passes English captions and the object name fmRs232CmdEnglish to the calculator base.
 */
#include "dialogs/FRs232CmdEnglish.h"

TfmRs232CmdEnglish::TfmRs232CmdEnglish(DialogTextHost& /*host*/, QWidget* parent)
    : TRs232Calculator(rs232::Captions::English, "fmRs232CmdEnglish", parent)
{
}
