/*
 * Checks the random generator for repeatable sequences and for the bounds of its ranges and
 * shapes. The generator keeps global state, so the tests reseed it before drawing and do not
 * depend on the order they run in.
 */
#include "engine/core/Random.h"
#include "engine/math/Math.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// Mixes four kinds of draw, 80 values in all, so a kind that ignores the seed or takes a varying
// amount from the generator shows up as a mismatch.
std::vector<float> Draw(uint32_t seed) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < 20; ++i) {
        values.push_back(Random::value());
        values.push_back(static_cast<float>(Random::Range(0, 1000)));
        values.push_back(Random::Range(-5.0f, 5.0f));
        values.push_back(Random::insideUnitSphere().x);
    }
    return values;
}

TEST(Random, SameSeedSameSequence) {
    EXPECT_EQ(Draw(42), Draw(42));
    EXPECT_NE(Draw(42), Draw(43));
}

TEST(Random, IntRangeExcludesTheUpperBound) {
    Random::InitState(7);
    bool sawMin = false;
    bool sawTop = false;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        sawMin |= v == -2;
        sawTop |= v == 2;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawTop);
    // An empty or reversed range returns its first argument instead of failing.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 1), 5);
    EXPECT_EQ(Random::Range(0, 1), 0);
}

TEST(Random, FloatRangesAndShapesStayInBounds) {
    Random::InitState(11);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        // Unlike the int overload, the float range may return its upper bound.
        ASSERT_LE(f, 2.5f);
        ASSERT_LE(Vec3::Magnitude(Random::insideUnitSphere()), 1.0f + 1e-6f);
        ASSERT_LE(Vec2::Magnitude(Random::insideUnitCircle()), 1.0f + 1e-6f);
        ASSERT_NEAR(Vec3::Magnitude(Random::onUnitSphere()), 1.0f, 1e-5f);
        ASSERT_NEAR(glm::length(Random::rotation()), 1.0f, 1e-5f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}

}  // namespace
