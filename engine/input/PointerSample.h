#pragma once
// A change of one pointer fed to the input system: where it is and whether it is pressed.

#include "engine/math/Math.h"

struct PointerSample {
    // -1 is the mouse (left button), 0 and up are touches.
    int pointerId = -1;
    Vector2 position{0.0f};
    bool down = false;
};
