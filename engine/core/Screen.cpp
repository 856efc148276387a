#include "engine/core/Screen.h"

#include "engine/core/ProcessStatics.h"

namespace {
// The next run (the next test) starts on the default screen, whatever the last one was told.
const bool kScreenReset = ProcessStatics::Register(&Screen::Reset);
}  // namespace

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
