#pragma once
// What a pointer handler learns about the pointer: where it is, where it was pressed, what it hit.

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

class GameObject;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEventData {
    // -1 the mouse, 0 and up touches.
    int pointerId = -1;
    // Screen pixels from the bottom-left corner.
    Vector2 position{0.0f};
    // Motion since the previous event of this pointer.
    Vector2 delta{0.0f};
    Vector2 pressPosition{0.0f};
    PointerButton button = PointerButton::Left;
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;
    // The topmost raycast target under the pointer.
    Ref<GameObject> pointerCurrentRaycast;
    // The object that took the press, the drag, and the one the pointer is over.
    Ref<GameObject> pointerPress;
    Ref<GameObject> pointerDrag;
    Ref<GameObject> pointerEnter;
    // Set by a handler to stop nothing else; kept for handlers that mark events as theirs.
    bool used = false;
    void Use() { used = true; }
};
