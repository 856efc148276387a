/*
 * Tests easing curves as plain functions from progress to eased value. The first two tests loop
 * over Easing::kAll, so a curve added to that list is covered without a change here; the others
 * look at chosen curves. SCOPED_TRACE puts the curve's name into a failure, which the shared
 * assertions could not tell otherwise.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (const Ease ease : Easing::kAll) {
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        // Compared exactly, not nearly: a rounding residue at either end would leave an animated
        // value just off its start or target.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        // Out of range inputs clamp to the ends.
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 2.0f), 1.0f);
    }
}

TEST(EaseTest, CurvesAreContinuousNearTheirEnds) {
    for (const Ease ease : Easing::kAll) {
        SCOPED_TRACE(std::string(Easing::Name(ease)));
        // Circ is steep at its ends, so look very close to them.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-5f), 0.0f, 0.01f);
        // For InCirc, 1 - sqrt(1 - t * t) is still about 0.0045 short of 1 here, which the
        // tolerance of 0.01 admits.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-5f), 1.0f, 0.01f);
    }
}

TEST(EaseTest, MidpointsOfTheShapes) {
    struct Case {
        Ease ease;
        float half;
    };
    // In curves are powers of 0.5: squared 0.25, cubed 0.125, to the fifth 0.03125. Out curves
    // mirror them, 1 - 0.25 = 0.75, and the symmetric InOut curves pass through 0.5.
    const Case cases[] = {
        {Ease::Linear, 0.5f},      {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},    {Ease::InOutQuad, 0.5f},
        {Ease::InCubic, 0.125f},   {Ease::OutCubic, 0.875f}, {Ease::InOutCubic, 0.5f},  {Ease::InQuart, 0.0625f},
        {Ease::InQuint, 0.03125f}, {Ease::InOutSine, 0.5f},  {Ease::InOutBounce, 0.5f},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(Easing::Name(each.ease)));
        EXPECT_NEAR(Easing::Evaluate(each.ease, 0.5f), each.half, 1e-5f);
    }
}

TEST(EaseTest, BackAndElasticOvershoot) {
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
    // Mirrors the line above: OutBack at 0.7 is 1 minus InBack at 0.3.
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
    float highest = 0.0f;
    // Searches the inside of the range for a peak, so the test does not depend on where it lies.
    // The end at 1 is left out, as it gives exactly 1.
    for (int i = 1; i < 100; ++i) {
        highest = std::max(highest, Easing::Evaluate(Ease::OutElastic, static_cast<float>(i) / 100.0f));
    }
    EXPECT_GT(highest, 1.0f);
}

TEST(EaseTest, NamesMatchTheEnumerators) {
    EXPECT_EQ(Easing::Name(Ease::Linear), "Linear");
    EXPECT_EQ(Easing::Name(Ease::OutQuad), "OutQuad");
    EXPECT_EQ(Easing::Name(Ease::InOutBounce), "InOutBounce");
}
