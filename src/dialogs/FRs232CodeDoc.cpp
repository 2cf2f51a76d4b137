#include "dialogs/FRs232CodeDoc.h"

// Passes the host, Chinese captions, the object name and a fixed window title to the code window
// base.
TfmRs232Code::TfmRs232Code(DialogTextHost& host, QWidget* parent)
    : TRs232CodeWindow(host, rs232::Captions::Chinese, "fmRs232Code", "232通讯协议控制代码", 5000, parent)
{
}
