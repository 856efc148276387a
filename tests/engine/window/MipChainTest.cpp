/*
 * Checks the reduced picture levels that MipChain::Below makes from tightly packed pixels of four
 * bytes each. Separate tests look at the sizes of the levels, at the averaged bytes, and at input
 * that must give no levels. The result leaves out the picture itself, so index 0 is already the
 * halved one and a 1 x 1 picture gives an empty list.
 */
#include "engine/window/MipChain.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

std::vector<uint8_t> Picture(int width, int height, uint8_t value) {
    // The sides are cast before they are multiplied, so the byte count is worked out in size_t and
    // not in int.
    return std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, value);
}

TEST(MipChainTest, LevelSizesHalveRoundingDownToOneByOne) {
    struct Case {
        int width, height;
        std::vector<std::pair<int, int>> sizes;
    };
    // Each side halves by itself and stops at 1: 5 x 3 goes to 2 x 1, and then the height stays 1
    // while the width drops to 1.
    const std::vector<Case> cases = {
        {1, 1, {}},
        {2, 2, {{1, 1}}},
        {5, 3, {{2, 1}, {1, 1}}},
        {8, 1, {{4, 1}, {2, 1}, {1, 1}}},
        {1, 4, {{1, 2}, {1, 1}}},
        {64, 16, {{32, 8}, {16, 4}, {8, 2}, {4, 1}, {2, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> pixels = Picture(c.width, c.height, 7);
        const std::vector<MipLevel> levels = MipChain::Below(pixels.data(), c.width, c.height);
        // An assertion, because the loop below indexes c.sizes by the number of levels returned.
        ASSERT_EQ(levels.size(), c.sizes.size()) << c.width << " x " << c.height;
        for (size_t i = 0; i < levels.size(); ++i) {
            EXPECT_EQ(levels[i].width, c.sizes[i].first) << c.width << " x " << c.height << " level " << i + 1;
            EXPECT_EQ(levels[i].height, c.sizes[i].second) << c.width << " x " << c.height << " level " << i + 1;
            EXPECT_EQ(levels[i].pixels.size(), static_cast<size_t>(levels[i].width * levels[i].height * 4));
            EXPECT_EQ(levels[i].pixels.front(), 7);  // a flat picture stays flat
            EXPECT_EQ(levels[i].pixels.back(), 7);
        }
    }
}

TEST(MipChainTest, EachTexelAveragesItsBlockPerChannel) {
    // 2 x 2: red, green / blue, see-through white.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0};
    const std::vector<MipLevel> levels = MipChain::Below(pixels.data(), 2, 2);
    ASSERT_EQ(levels.size(), 1u);
    // Red, green and blue each sum to 510, and 510 / 4 = 127.5 rounds up to 128; alpha is 765 / 4
    // = 191.25, so 191. The see-through white counts in full: colour is not weighted by alpha.
    EXPECT_EQ(levels[0].pixels, (std::vector<uint8_t>{128, 128, 128, 191}));

    // A row of 4 halves along its length only: (0 + 100) / 2 and (200 + 255) / 2, rounded.
    std::vector<uint8_t> row;
    for (const uint8_t value : {0, 100, 200, 255}) {
        row.insert(row.end(), 4, value);  // not a list of four: GCC 12 at -O3 misreads that insert as overflowing
    }
    const std::vector<MipLevel> rowLevels = MipChain::Below(row.data(), 4, 1);
    ASSERT_EQ(rowLevels.size(), 2u);
    EXPECT_EQ(rowLevels[0].pixels, (std::vector<uint8_t>{50, 50, 50, 50, 228, 228, 228, 228}));
    // (50 + 228) / 2 = 139. Averaging the four original values gives 138.75, which rounds to the
    // same byte.
    EXPECT_EQ(rowLevels[1].pixels, (std::vector<uint8_t>{139, 139, 139, 139}));
}

TEST(MipChainTest, NothingBelowAnEmptyPicture) {
    EXPECT_TRUE(MipChain::Below(nullptr, 4, 4).empty());
    const std::vector<uint8_t> pixels = Picture(4, 4, 1);
    EXPECT_TRUE(MipChain::Below(pixels.data(), 0, 4).empty());
    EXPECT_TRUE(MipChain::Below(pixels.data(), 4, -1).empty());
}

}  // namespace
