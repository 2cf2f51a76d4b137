/*
 * Passes Chinese captions and the object name fmRs232Cmd to the calculator base.
 */
#include "dialogs/FRs232Cmd.h"

TfmRs232Cmd::TfmRs232Cmd(DialogTextHost& /*host*/, QWidget* parent)
    : TRs232Calculator(rs232::Captions::Chinese, "fmRs232Cmd", parent)
{
}
