/*
 * Pins down how the vector, scalar and colour helpers treat awkward input: zero and tiny lengths,
 * steps past the target, wrapped angles, opposite directions, integer limits and malformed text.
 * Results that must come back exactly, such as a reached target or a zero vector, are compared
 * with EXPECT_EQ, and most rounded ones with VecNear or EXPECT_NEAR. The tests share no state, and
 * angles are in degrees.
 */
#include "MathTestUtil.h"

#include <vector>

namespace {

TEST(Vec3, NormalizeTurnsTinyVectorsToZero) {
    // A length of 0.00001 still counts as zero; twice that, further down, normalizes.
    EXPECT_EQ(Vec3::Normalize({0.00001f, 0, 0}), Vec3::zero);
    // The length decides, not the single components: 0.000006 twice gives about 0.0000085 and
    // becomes zero, while 0.000008 twice gives about 0.0000113 and is normalized.
    EXPECT_EQ(Vec3::Normalize({0.000006f, 0.000006f, 0.0f}), Vec3::zero);
    EXPECT_TRUE(VecNear(Vec3::Normalize({0.000008f, 0.000008f, 0.0f}), Vec3::Normalize({1, 1, 0})));
    EXPECT_EQ(Vec3::Normalize(Vec3::zero), Vec3::zero);
    EXPECT_TRUE(VecNear(Vec3::Normalize({0.00002f, 0, 0}), Vec3::right));
    EXPECT_TRUE(VecNear(Vec3::Normalize({0, 3, 4}), {0, 0.6f, 0.8f}));
    EXPECT_EQ(Vec2::Normalize({0.00001f, 0}), Vec2::zero);
    EXPECT_NEAR(Vec2::Magnitude(Vec2::Normalize({3, 4})), 1.0f, 1e-6f);
}

TEST(Vec3, MoveTowardsNeverOvershoots) {
    EXPECT_EQ(Vec3::MoveTowards(Vec3::zero, {3, 0, 0}, 5.0f), Vector3(3, 0, 0));
    EXPECT_EQ(Vec3::MoveTowards(Vec3::zero, {3, 0, 0}, 3.0f), Vector3(3, 0, 0));
    // The target is 5 away, so a step of 1 covers a fifth of (3, 4, 0).
    EXPECT_TRUE(VecNear(Vec3::MoveTowards(Vec3::zero, {3, 4, 0}, 1.0f), {0.6f, 0.8f, 0}));
    // No distance and no step: the direction is undefined here, and the start must come back
    // unchanged.
    EXPECT_EQ(Vec3::MoveTowards(Vec3::one, Vec3::one, 0.0f), Vec3::one);
    // A negative step moves away.
    EXPECT_TRUE(VecNear(Vec3::MoveTowards(Vec3::zero, {2, 0, 0}, -1.0f), {-1, 0, 0}));
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 2.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowards(1.0f, 0.0f, 0.25f), 0.75f);
    EXPECT_EQ(Vec2::MoveTowards({0, 0}, {1, 0}, 10.0f), Vector2(1, 0));
}

TEST(Vec3, ProjectOnPlane) {
    EXPECT_TRUE(VecNear(Vec3::ProjectOnPlane({1, 2, 3}, Vec3::up), {1, 0, 3}));
    // The normal need not have unit length: 20 / 100 times (0, 10, 0) takes away the same (0, 2,
    // 0). A zero normal, next, takes away nothing.
    EXPECT_TRUE(VecNear(Vec3::ProjectOnPlane({1, 2, 3}, {0, 10, 0}), {1, 0, 3}));
    EXPECT_TRUE(VecNear(Vec3::ProjectOnPlane({1, 2, 3}, Vec3::zero), {1, 2, 3}));
    EXPECT_TRUE(VecNear(Vec3::Project({1, 2, 3}, {0, 5, 0}), {0, 2, 0}));
    EXPECT_EQ(Vec3::Project({1, 2, 3}, Vec3::zero), Vec3::zero);
}

TEST(Vec3, ClampMagnitude) {
    EXPECT_TRUE(VecNear(Vec3::ClampMagnitude({3, 4, 0}, 1.0f), {0.6f, 0.8f, 0}));
    // Length 0.5 is under the limit, so the vector comes back exactly, not rescaled.
    EXPECT_EQ(Vec3::ClampMagnitude({0.3f, 0.4f, 0}, 1.0f), Vector3(0.3f, 0.4f, 0));
    EXPECT_EQ(Vec3::ClampMagnitude({3, 4, 0}, 0.0f), Vec3::zero);
    EXPECT_EQ(Vec3::ClampMagnitude(Vec3::zero, 1.0f), Vec3::zero);
    EXPECT_NEAR(Vec2::Magnitude(Vec2::ClampMagnitude({3, 4}, 2.0f)), 2.0f, 1e-6f);
}

struct AngleCase {
    Vector3 from;
    Vector3 to;
    float degrees;
};

TEST(Vec3, AngleEdgeCases) {
    // In the two tiny cases the products of the lengths are 1e-16, below the limit, and 1e-12,
    // above it.
    const std::vector<AngleCase> cases = {
        {Vec3::right, Vec3::up, 90.0f},
        {Vec3::right, Vec3::left, 180.0f},
        {Vec3::right, Vector3{5, 0, 0}, 0.0f},
        {Vec3::right, Vec3::zero, 0.0f},
        {Vec3::zero, Vec3::zero, 0.0f},
        // Lengths whose product is below 1e-15 have no angle.
        {Vector3{1e-8f, 0, 0}, Vector3{0, 1e-8f, 0}, 0.0f},
        // Small but well above the threshold still measure.
        {Vector3{1e-6f, 0, 0}, Vector3{0, 1e-6f, 0}, 90.0f},
        {Vector3{1, 1, 0}, Vec3::right, 45.0f},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(Vec3::Angle(c.from, c.to), c.degrees, 1e-3f) << c.from.x << "," << c.from.y << " -> " << c.to.x;
    }
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vec3::SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90.0f, 1e-3f);
    // The plain angle has no sign, so a clockwise quarter turn is 90 too.
    EXPECT_NEAR(Vec2::Angle({1, 0}, {0, -1}), 90.0f, 1e-3f);
}

TEST(Vec3, SlerpTurnsAndScales) {
    EXPECT_TRUE(VecNear(Vec3::Slerp(Vec3::right, Vec3::forward, 0.5f), Vec3::Normalize({1, 0, 1})));
    // The direction goes halfway, to 45 degrees, and the length goes halfway from 2 to 4, to 3.
    EXPECT_TRUE(VecNear(Vec3::Slerp({2, 0, 0}, {0, 4, 0}, 0.5f), Vec3::Normalize({1, 1, 0}) * 3.0f));
    // Opposite vectors do not fix a plane to turn in, so only the length and the right angle are
    // checked here.
    const Vector3 half = Vec3::Slerp(Vec3::right, Vec3::left, 0.5f);
    EXPECT_NEAR(Vec3::Magnitude(half), 1.0f, 1e-4f);
    EXPECT_NEAR(Vec3::Dot(half, Vec3::right), 0.0f, 1e-4f);
    // Opposite level directions swing round level, whichever way they point; vertical ones still turn.
    for (const Vector3& from : {Vec3::right, Vec3::left, Vec3::forward, Vector3(1, 0, 1)}) {
        const Vector3 turned = Vec3::Slerp(from, -from, 0.25f);
        EXPECT_NEAR(turned.y, 0.0f, 1e-4f) << from.x << " " << from.z;
        EXPECT_NEAR(Vec3::Angle(from, turned), 45.0f, 1e-2f) << from.x << " " << from.z;
    }
    const Vector3 tipped = Vec3::Slerp(Vec3::up, Vec3::down, 0.5f);
    EXPECT_NEAR(Vec3::Magnitude(tipped), 1.0f, 1e-4f);
    EXPECT_NEAR(tipped.y, 0.0f, 1e-4f);
    // A zero vector has no direction to turn from, so the result is the straight blend. In the
    // next line a fraction above 1 stops at the target.
    EXPECT_TRUE(VecNear(Vec3::Slerp(Vec3::zero, Vec3::up, 0.5f), {0, 0.5f, 0}));
    EXPECT_TRUE(VecNear(Vec3::Slerp(Vec3::right, Vec3::up, 3.0f), Vec3::up));
}

TEST(Mathf, AnglesAndWrapping) {
    // 10 - 350 is -340, and the short way round is +20.
    EXPECT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
    // 3 runs up to 2 and comes 1 back, giving 1.
    EXPECT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
    EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    // Half of the +20 turn is added to 350, and the result is not wrapped to 0.
    EXPECT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    // An empty range gives 0 instead of a division by zero.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        // The velocity is carried from call to call through the reference. The 300 frames of 1/60
        // make 5 seconds, long enough to settle for a smoothing time of 0.3.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
}

TEST(Mathf, AddSaturatedHoldsAtTheEndsOfTheIntRange) {
    struct Case {
        int value;
        int64_t delta;
        int sum;
    };
    // INT32_MIN plus INT64_MIN and INT32_MAX plus INT64_MAX do not fit in 64 bits either, so
    // widening before the sum is not enough to pass.
    const Case cases[] = {
        {1, 2, 3},
        {INT32_MAX, 1, INT32_MAX},
        {INT32_MAX - 1, 5, INT32_MAX},
        {INT32_MIN, -1, INT32_MIN},
        {INT32_MIN, INT64_MIN, INT32_MIN},
        {INT32_MAX, INT64_MAX, INT32_MAX},
        {INT32_MIN, INT64_MAX, INT32_MAX},
        {INT32_MAX, -1, INT32_MAX - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::AddSaturated(c.value, c.delta), c.sum) << c.value << " + " << c.delta;
    }
}

TEST(Color, ParsesHexAndComparesExactly) {
    Color c;
    // The last pair is alpha: 80 in hex is 128, hence 128 / 255. The leading # may be left out, as
    // the next parse shows.
    ASSERT_TRUE(Color::TryParseHex("#FF000080", c));
    EXPECT_EQ(c, Color(1.0f, 0.0f, 0.0f, 128.0f / 255.0f));
    ASSERT_TRUE(Color::TryParseHex("00ff00", c));
    EXPECT_EQ(c, Color::green);
    EXPECT_FALSE(Color::TryParseHex("#GG0000", c));
    EXPECT_FALSE(Color::TryParseHex("#FFF", c));
    // Comparison has no tolerance, so even a last-digit difference in alpha makes two colours
    // unequal.
    EXPECT_NE(Color::white, Color(1.0f, 1.0f, 1.0f, 0.9999999f));
    EXPECT_EQ(Color::red.ToHex(), "FF0000FF");
}

}  // namespace
