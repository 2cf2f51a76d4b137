#pragma once

#include "platform/TColor.h"

#include <QColor>

// 0x00BBGGRR to QColor; system colours come from the application palette.
QColor toQColor(TColor color);
