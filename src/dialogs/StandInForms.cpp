#include "dialogs/StandInForms.h"

// name, title key (or null) and fixed title of each stand-in
#define TOLVEN_STAND_IN(Class, Base, form, key, fixed)                                                                 \
    Class::Class(DialogTextHost& host, QWidget* parent)                                                                \
        : Base(host, form, key, fixed, parent)                                                                         \
    {                                                                                                                  \
    }


#undef TOLVEN_STAND_IN
