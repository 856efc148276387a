/*
 * Checks the pixel rectangle that SkyArea returns for the part of the screen above the horizon. It
 * takes the inverse view-projection and the screen size, and gives no result when nothing of the
 * sky shows. One test pins the rectangle for simple camera angles, which limits how much it may
 * overshoot; the other tries each pixel over many angles, so that none showing sky is left out.
 */
#include "engine/render/SkyArea.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {
// The view-projection of a camera at the origin turned by rotation (the left-handed world looks down +Z).
glm::mat4 ViewProjection(const glm::quat& rotation, float aspect) {
    const glm::mat4 projection = glm::perspective(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
    return projection * glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) *
           glm::inverse(glm::mat4_cast(rotation));
}

glm::quat Turned(float pitchDown, float yaw, float roll) {
    // The rightmost turn applies first: roll, then pitch, then yaw. A positive angle about X tips
    // +Z towards -Y, so positive pitch looks down.
    return glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)) *
           glm::angleAxis(glm::radians(pitchDown), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1));
}
}  // namespace

TEST(SkyArea, CoversTheRowsAboveTheHorizonWithAFewToSpare) {
    const int width = 90;
    const int height = 160;
    const glm::mat4 level = glm::inverse(ViewProjection(Turned(0, 30, 0), 90.0f / 160.0f));
    const auto area = SkyArea(level, width, height);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->x, 0);
    EXPECT_EQ(area->width, width);
    // Rows count from the bottom, so the sky's rectangle ends at the top row.
    EXPECT_EQ(area->y + area->height, height);
    // The horizon of a level view is the middle row.
    EXPECT_LE(area->y, height / 2 - 2);
    // With 160 rows the start must lie from 74 to 78, two to six rows below the middle.
    EXPECT_GE(area->y, height / 2 - 6);

    EXPECT_FALSE(SkyArea(glm::inverse(ViewProjection(Turned(80, 0, 0), 0.5625f)), width, height))
        << "looking down at the ground, no pixel shows sky";
    // The view reaches 30 degrees either side of its centre. Tilted up by 60, even its bottom edge
    // looks above the horizon.
    const auto up = SkyArea(glm::inverse(ViewProjection(Turned(-60, 0, 0), 0.5625f)), width, height);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->x, 0);
    EXPECT_EQ(up->y, 0);
    EXPECT_EQ(up->width, width);
    EXPECT_EQ(up->height, height);
    EXPECT_FALSE(SkyArea(level, 0, height));
}

TEST(SkyArea, LeavesOutNoPixelThatLooksAboveTheHorizon) {
    const int width = 72;
    const int height = 128;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // Pitches 29 and 31 sit either side of the 30 degree half view. At 31 an unrolled view has no
    // sky, but a roll of -35 lifts a corner to about 33 degrees and brings some back.
    for (const float pitch : {-50.0f, -20.0f, -1.0f, 0.0f, 0.5f, 10.0f, 29.0f, 31.0f, 45.0f}) {
        for (const float roll : {0.0f, 7.0f, -35.0f, 90.0f}) {
            const glm::mat4 inverse = glm::inverse(ViewProjection(Turned(pitch, 123.0f, roll), aspect));
            const auto area = SkyArea(inverse, width, height);
            for (int py = 0; py < height; ++py) {
                for (int px = 0; px < width; ++px) {
                    // Takes the pixel's centre to the range -1 to 1: column 0 of 72 becomes about
                    // -0.986.
                    const float x = (static_cast<float>(px) + 0.5f) / static_cast<float>(width) * 2.0f - 1.0f;
                    const float y = (static_cast<float>(py) + 0.5f) / static_cast<float>(height) * 2.0f - 1.0f;
                    if (SkyDirectionHeight(inverse, x, y) <= 0.0f) {
                        continue;
                    }
                    ASSERT_TRUE(area) << "pitch " << pitch << " roll " << roll << " pixel " << px << "," << py;
                    ASSERT_TRUE(px >= area->x && px < area->x + area->width && py >= area->y &&
                                py < area->y + area->height)
                        << "pitch " << pitch << " roll " << roll << " pixel " << px << "," << py;
                }
            }
        }
    }
}
