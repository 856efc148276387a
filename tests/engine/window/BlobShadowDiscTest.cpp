/*
 * Checks the triangles appended for a blob shadow by reading positions and alphas straight from
 * the packed vertex floats. One test measures a disc on a slope, the other expects no vertices at
 * all.
 */
#include "engine/window/BlobShadowDisc.h"

#include "engine/window/UiDrawBuilder.h"

#include <gtest/gtest.h>

namespace {
Vector3 PositionAt(const std::vector<float>& v, size_t vertex) {
    const size_t i = vertex * UiBatch::kStride;
    return {v[i], v[i + 1], v[i + 2]};
}
float AlphaAt(const std::vector<float>& v, size_t vertex) { return v[vertex * UiBatch::kStride + 8]; }
}  // namespace

TEST(BlobShadowDisc, LiesFlatOnItsSurfaceDarkInsideAndClearAtTheRim) {
    BlobShadow::Spot spot;
    spot.point = {1.0f, 2.0f, 3.0f};
    // With a tilted normal, a disc that merely lay level in the world would fail the dot product
    // check below.
    spot.normal = glm::normalize(Vector3(0.0f, 1.0f, 1.0f));  // a slope
    spot.radius = 0.8f;
    spot.opacity = 0.4f;
    std::vector<float> v;
    BlobShadowDisc::Append(spot, v);
    ASSERT_FALSE(v.empty());
    ASSERT_EQ(v.size() % (3 * UiBatch::kStride), 0u);
    float farthest = 0.0f;
    for (size_t i = 0; i < v.size() / UiBatch::kStride; ++i) {
        const Vector3 offset = PositionAt(v, i) - spot.point;
        EXPECT_NEAR(glm::dot(offset, spot.normal), 0.0f, 1e-4f);
        const float distance = glm::length(offset);
        // With radius 0.8, vertices beyond 0.792 count as rim and need alpha 0; the others need
        // the full 0.4.
        farthest = std::max(farthest, distance);
        // The rim fades out; the core keeps the full darkness.
        EXPECT_FLOAT_EQ(AlphaAt(v, i), distance > spot.radius * 0.99f ? 0.0f : spot.opacity) << i;
    }
    EXPECT_NEAR(farthest, spot.radius, 1e-4f);
}

TEST(BlobShadowDisc, ASpotWithoutOpacityOrSizeDrawsNothing) {
    std::vector<float> v;
    BlobShadowDisc::Append(BlobShadow::Spot{}, v);
    BlobShadow::Spot flat;
    flat.opacity = 0.5f;
    // Both spots append to the same list, so one check at the end covers them.
    BlobShadowDisc::Append(flat, v);
    EXPECT_TRUE(v.empty());
}
