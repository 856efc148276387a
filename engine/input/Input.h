#pragma once
// Keyboard, mouse and touch state of the current frame, with named axes.

#include "engine/input/KeyCode.h"
#include "engine/input/PointerSample.h"
#include "engine/input/Touch.h"
#include "engine/math/Math.h"

#include <string_view>
#include <vector>

class Input {
public:
    static constexpr int kMousePointerId = -1;

    // "Horizontal", "Vertical" (keys, smoothed), "Mouse X", "Mouse Y" (pointer motion); 0 for others.
    static float GetAxis(std::string_view axisName);
    // The same without smoothing: -1, 0 or 1 for the key axes.
    static float GetAxisRaw(std::string_view axisName);

    static bool GetKey(KeyCode key);
    // Went down (up) in this frame. A tap that began and ended since the last frame reads as both,
    // without the key being held.
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    // 0 left, 1 right, 2 middle. The first finger on a touch screen presses the left button too.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels from the bottom-left corner of the screen.
    static Vector2 mousePosition();

    static int touchCount();
    static Touch GetTouch(int index);

    // Feed, applied at the start of the next input phase (so a key is "down" for exactly one frame).
    static void SetKey(KeyCode key, bool down);
    static void SetPointer(int pointerId, const Vector2& position, bool down);
    // Moves the mouse without changing its button.
    static void SetMousePosition(const Vector2& position);
    // Every pointer change applied in this frame, in the order fed.
    static const std::vector<PointerSample>& pointerSamplesThisFrame();
};
