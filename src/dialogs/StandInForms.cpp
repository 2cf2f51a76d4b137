#include "dialogs/StandInForms.h"

// name, title key (or null) and fixed title of each stand-in
#define TOLVEN_STAND_IN(Class, Base, form, key, fixed)                                                                 \
    Class::Class(DialogTextHost& host, QWidget* parent)                                                                \
        : Base(host, form, key, fixed, parent)                                                                         \
    {                                                                                                                  \
    }

TOLVEN_STAND_IN(TfmRs232Code, TStandInForm, "fmRs232Code", "SID_RS232_CODE", nullptr)
TOLVEN_STAND_IN(TfmRs232CodeEnglish, TStandInForm, "fmRs232CodeEnglish", "SID_RS232_CODE", nullptr)
TOLVEN_STAND_IN(TfmRs232Cmd, TStandInForm, "fmRs232Cmd", nullptr, "232通讯协议代码")
TOLVEN_STAND_IN(TfmRs232CmdEnglish, TStandInForm, "fmRs232CmdEnglish", nullptr, "RS232 Remote Control Code")

#undef TOLVEN_STAND_IN
