/*
 * Builds the smaller mip levels of an RGBA image with 8 bits per channel, each averaged from the
 * level before it, down to 1x1. The full-size image is not in the result, so a 1x1 image gives an
 * empty list, as does null or non-positive input.
 */
#include "engine/window/MipChain.h"

#include <algorithm>

namespace {
MipLevel Halve(const uint8_t* source, int width, int height) {
    MipLevel level;
    // Odd sizes round down: a width of 5 gives 2, which reads columns 0 to 3 and skips the last.
    level.width = std::max(1, width / 2);
    level.height = std::max(1, height / 2);
    level.pixels.resize(static_cast<size_t>(level.width) * static_cast<size_t>(level.height) * 4);
    const auto texel = [&](int x, int y, int channel) {
        return static_cast<unsigned>(source[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4 + channel]);
    };
    for (int y = 0; y < level.height; ++y) {
        // A side of 1 is kept as it is: both samples read the same row or column.
        const int y0 = std::min(2 * y, height - 1);
        const int y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < level.width; ++x) {
            const int x0 = std::min(2 * x, width - 1);
            const int x1 = std::min(2 * x + 1, width - 1);
            uint8_t* out = &level.pixels[(static_cast<size_t>(y) * level.width + x) * 4];
            for (int c = 0; c < 4; ++c) {
                const unsigned sum = texel(x0, y0, c) + texel(x1, y0, c) + texel(x0, y1, c) + texel(x1, y1, c);
                // Adding 2 rounds to nearest: a sum of 7 gives 2, not 1. The largest sum, 1020,
                // still gives 255.
                out[c] = static_cast<uint8_t>((sum + 2) / 4);
            }
        }
    }
    return level;
}
}  // namespace

std::vector<MipLevel> MipChain::Below(const uint8_t* pixels, int width, int height) {
    std::vector<MipLevel> levels;
    if (!pixels || width <= 0 || height <= 0) {
        return levels;
    }
    const uint8_t* source = pixels;
    // A 5x2 image gives 2x1, then 1x1.
    while (width > 1 || height > 1) {
        levels.push_back(Halve(source, width, height));
        width = levels.back().width;
        height = levels.back().height;
        // Set again after each push_back, so the vector's reallocation cannot leave Halve reading
        // a stale pointer.
        source = levels.back().pixels.data();
    }
    return levels;
}
