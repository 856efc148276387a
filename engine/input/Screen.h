#pragma once
// The size of the screen (or window) in pixels, set by the host; 720 x 1280 until told otherwise.

class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    // Non-positive sizes are ignored. Root canvases pick the new size up at once.
    static void SetSize(int width, int height);
    static float aspect() { return static_cast<float>(s_width) / static_cast<float>(s_height); }

private:
    static inline int s_width = 720;
    static inline int s_height = 1280;
};
