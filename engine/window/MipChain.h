#pragma once
// A picture's smaller levels made on the CPU, each half the size of the one before (rounded down, at least 1),
// by averaging 2 x 2 texels per channel as GL's own mipmap generation does. The software GL driver makes them
// by drawing, which costs it a shader compile of around a tenth of a second on the first picture: too much for
// the first frame, and more than averaging a sprite's pixels takes here.

#include <cstdint>
#include <vector>

struct MipLevel {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // RGBA, 4 bytes a texel, rows from the first
};

class MipChain {
public:
    // Every level below the given RGBA picture of width x height, down to 1 x 1; none for a 1 x 1 picture
    // or an empty one.
    static std::vector<MipLevel> Below(const uint8_t* pixels, int width, int height);
};
