/*
 * Checks that a frustum taken from a view-projection matrix keeps boxes that touch the view and
 * rejects those lying beyond one of its planes, and that the world box of a rotated, mirrored box
 * is tight. Both tests compare against sizes worked out by hand.
 */
#include "engine/render/Frustum.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

TEST(Frustum, BoxesWhollyOutsideOnePlaneAreTheOnlyOnesLeftOut) {
    // Looking down +Z from the origin (GL looks down -Z: the Z flip makes it the left-handed world's view).
    const glm::mat4 viewProjection = glm::perspective(glm::radians(60.0f), 0.5f, 0.3f, 100.0f) *
                                     glm::scale(glm::mat4(1.0f), Vector3(1.0f, 1.0f, -1.0f));
    // The near plane is at 0.3 and the far at 100. The small near box spans 0.05 to 0.15 and goes;
    // the deep far one spans 95 to 125 and stays. The tower runs from -50 to 2050, so no corner is
    // in view: testing corners alone would lose it.
    const Frustum frustum(viewProjection);
    const struct {
        const char* name;
        Vector3 centre;
        Vector3 size;
        bool seen;
    } cases[] = {
        {"ahead", {0, 0, 10}, {1, 1, 1}, true},
        {"round the eye", {0, 0, 0}, {2, 2, 2}, true},
        {"behind", {0, 0, -10}, {1, 1, 1}, false},
        {"past the far plane", {0, 0, 110}, {1, 1, 1}, false},
        {"reaching back from past the far plane", {0, 0, 110}, {1, 1, 30}, true},
        {"before the near plane", {0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}, false},
        // At 10 ahead the view is about 11.5 high and 5.8 wide.
        {"above", {0, 8, 10}, {1, 1, 1}, false},
        {"across the top edge", {0, 6, 10}, {1, 1, 1}, true},
        {"to the side", {4, 0, 10}, {1, 1, 1}, false},
        {"a tall tower rising through the view", {0, 1000, 10}, {1, 2100, 1}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(frustum.Overlaps(Bounds(c.centre, c.size)), c.seen) << c.name;
    }
}

TEST(Frustum, APlacedBoxIsHeldByItsWorldBox) {
    const glm::mat4 place = glm::translate(glm::mat4(1.0f), Vector3(10, 0, 0)) *
                            glm::rotate(glm::mat4(1.0f), glm::radians(45.0f), Vector3(0, 1, 0)) *
                            glm::scale(glm::mat4(1.0f), Vector3(2, 1, -1));
    // The Z scale of -1 must not shrink or invert the box, so extents have to add up absolute
    // values.
    const Bounds world = TransformBounds(place, Vector3(-0.5f), Vector3(0.5f));
    // A 2 x 1 footprint turned an eighth round reaches (2 + 1) / 2 / sqrt(2) * 2 across.
    const float reach = 1.5f / std::sqrt(2.0f);
    EXPECT_NEAR(world.center().x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.extents().x, reach, 1e-5f);
    EXPECT_NEAR(world.extents().z, reach, 1e-5f);
    EXPECT_NEAR(world.extents().y, 0.5f, 1e-5f);
}
