/*
 * Stores a new screen size, then refreshes the root canvases.
 */
#include "engine/input/Screen.h"

#include "engine/ui/Canvas.h"

void Screen::SetSize(int width, int height) {
    // A zero height would also make aspect divide by zero.
    if (width <= 0 || height <= 0) {
        return;
    }
    s_width = width;
    s_height = height;
    Canvas::RefreshRootCanvases();
}
