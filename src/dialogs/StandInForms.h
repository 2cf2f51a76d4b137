#pragma once

// The forms whose own windows are still to come, with the operations the main
// window calls on them. Each keeps what it is handed (see TStandInForm); when
// a form is built for real it moves to its own unit with these operations.

#include "dialogs/StandInForm.h"
#include "model/UnitImage.h"

#include <QByteArray>

#include <array>
#include <cstdint>

