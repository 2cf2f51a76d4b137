#pragma once

#include <Qt>

#include <cstdint>

// Mouse button and held-key set as the original's mouse events deliver them:
// the held keys and mouse buttons together in one set.
enum TMouseButton { mbLeft, mbRight, mbMiddle };

enum TShiftFlag : std::uint8_t {
    ssShift = 0x01,
    ssAlt = 0x02,
    ssCtrl = 0x04,
    ssLeft = 0x08,
    ssRight = 0x10,
    ssMiddle = 0x20,
    ssDouble = 0x40,
};

using TShiftState = std::uint8_t;

// The buttons are those held during the event, so a press includes its own
// button and a release no longer does.
TShiftState shiftStateFromQt(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
TMouseButton mouseButtonFromQt(Qt::MouseButton button);
