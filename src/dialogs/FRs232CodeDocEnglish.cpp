/*
 * Builds the English RS-232 code window wholly through the shared TRs232CodeWindow base.
 */
#include "dialogs/FRs232CodeDocEnglish.h"

TfmRs232CodeEnglish::TfmRs232CodeEnglish(DialogTextHost& host, QWidget* parent)
    : TRs232CodeWindow(host, rs232::Captions::English, "fmRs232CodeEnglish", "RS232 Protocal Code", 4800, parent)
{
}
