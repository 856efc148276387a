#include "engine/core/Screen.h"

void Screen::SetSize(int width, int height) {
    // The window reports its size every frame; only a real change needs the canvases laid out again.
    if (width <= 0 || height <= 0 || (width == s_width && height == s_height)) {
        return;
    }
    s_width = width;
    s_height = height;
    sizeChanged().Invoke(width, height);
}

Event<int, int>& Screen::sizeChanged() {
    static Event<int, int> event;
    return event;
}

void Screen::Reset() {
    s_width = kDefaultWidth;
    s_height = kDefaultHeight;
}
