#pragma once
// The size of the screen (or window) in pixels, set by the host; 720 x 1280 until told otherwise.

#include "engine/core/Event.h"

class Screen {
public:
    static constexpr int kDefaultWidth = 720;
    static constexpr int kDefaultHeight = 1280;

    static int width() { return s_width; }
    static int height() { return s_height; }
    // Non-positive sizes are ignored; a real change raises sizeChanged.
    static void SetSize(int width, int height);
    static float aspect() { return static_cast<float>(s_width) / static_cast<float>(s_height); }
    // Raised with the new width and height; the UI lays its root canvases out again from it.
    static Event<int, int>& sizeChanged();
    // Back to the default size without raising sizeChanged: the engine calls it when it ends.
    static void Reset();

private:
    static inline int s_width = kDefaultWidth;
    static inline int s_height = kDefaultHeight;
};
