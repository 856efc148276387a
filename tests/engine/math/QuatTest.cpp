/*
 * Pins down the quaternion helpers: Euler angles in degrees and back, look and from-to rotations,
 * angles between rotations, stepping and interpolation. One table feeds a parameterized test; the
 * other tests stand alone and share no state. Rotations are compared through SameRotation or by
 * turning a known vector, because q and -q are the same turn and comparing components would reject
 * one of them.
 */
#include "MathTestUtil.h"

#include <vector>

namespace {

struct EulerCase {
    Vector3 input;
    Vector3 readBack;
};

// Angles outside [0, 360) and negative ones read back wrapped; the pitch stays in
// [0, 90] or [270, 360), so a pitch past 90 reads as the equivalent flipped triple.
const std::vector<EulerCase> kEulerCases = {
    {{0, 0, 0}, {0, 0, 0}},        {{30, 0, 0}, {30, 0, 0}},     {{0, 45, 0}, {0, 45, 0}},
    {{0, 0, 60}, {0, 0, 60}},      {{10, 20, 30}, {10, 20, 30}}, {{-10, -20, -30}, {350, 340, 330}},
    {{0, 370, 0}, {0, 10, 0}},     {{0, -90, 0}, {0, 270, 0}},   {{45, 180, 270}, {45, 180, 270}},
    {{120, 0, 0}, {60, 180, 180}}, {{0, 720, 0}, {0, 0, 0}},
};

class EulerReadBack : public ::testing::TestWithParam<EulerCase> {};

// The range checks alone would accept 359.999 for a yaw of 720. VecNear compares plain numbers
// without wrapping, so that reading would be almost 360 away from the expected 0 and fail.
TEST_P(EulerReadBack, ReadsInRangeAndRebuildsTheSameRotation) {
    const EulerCase& c = GetParam();
    const Quaternion q = Quat::Euler(c.input);
    const Vector3 angles = Quat::EulerAngles(q);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(angles[axis], 0.0f);
        EXPECT_LT(angles[axis], 360.0f);
    }
    EXPECT_TRUE(VecNear(angles, c.readBack, 0.01f));
    EXPECT_TRUE(SameRotation(Quat::Euler(angles), q));
}

INSTANTIATE_TEST_SUITE_P(Table, EulerReadBack, ::testing::ValuesIn(kEulerCases));

TEST(Quat, EulerAppliesZThenXThenY) {
    // A quaternion product acts on a vector from right to left: roll 20 first, then pitch 30, then
    // yaw 40. Euler still takes its arguments in x, y, z order.
    const Quaternion expected =
        Quat::AngleAxis(40, Vec3::up) * Quat::AngleAxis(30, Vec3::right) * Quat::AngleAxis(20, Vec3::forward);
    EXPECT_TRUE(SameRotation(Quat::Euler(30, 40, 20), expected));
}

TEST(Quat, EulerTurnsLikeALeftHandedEngine) {
    // A yaw of 90 turns forward to the right; a pitch of 90 turns forward down.
    EXPECT_TRUE(VecNear(Quat::Euler(0, 90, 0) * Vec3::forward, Vec3::right));
    EXPECT_TRUE(VecNear(Quat::Euler(90, 0, 0) * Vec3::forward, Vec3::down));
    EXPECT_TRUE(VecNear(Quat::Euler(0, 0, 90) * Vec3::right, Vec3::up));
}

// At a pitch of 90 or -90, yaw and roll turn about the same line, so many triples describe one
// rotation. The angles are therefore not compared with the input; they only have to rebuild q,
// within a looser tolerance.
TEST(Quat, EulerAtStraightDownKeepsTheRotation) {
    for (const Vector3 input : {Vector3{90, 30, 0}, Vector3{270, 45, 10}, Vector3{-90, 0, 0}}) {
        const Quaternion q = Quat::Euler(input);
        const Vector3 angles = Quat::EulerAngles(q);
        EXPECT_TRUE(SameRotation(Quat::Euler(angles), q, 1e-3f)) << input.x << " " << input.y << " " << input.z;
        EXPECT_LT(angles.y, 360.0f);
    }
}

TEST(Quat, LookRotationBuildsTheBasis) {
    const Vector3 forward = Vec3::Normalize({1, 0, 1});
    const Quaternion q = Quat::LookRotation(forward);
    EXPECT_TRUE(VecNear(q * Vec3::forward, forward));
    EXPECT_TRUE(VecNear(q * Vec3::up, Vec3::up));
    // Right is up cross forward: (0, 1, 0) x (0.707, 0, 0.707) = (0.707, 0, -0.707).
    EXPECT_TRUE(VecNear(q * Vec3::right, Vec3::Normalize({1, 0, -1})));
}

TEST(Quat, LookRotationKeepsUpAsCloseAsItCan) {
    const Vector3 forward = Vec3::Normalize({0, 1, 1});
    const Quaternion q = Quat::LookRotation(forward, Vec3::up);
    EXPECT_TRUE(VecNear(q * Vec3::forward, forward));
    // Forward climbs at 45 degrees, so up cannot stay vertical. Right must stay level, and the
    // positive dot product below rules out the upside-down solution.
    EXPECT_NEAR(Vec3::Dot(q * Vec3::right, Vec3::up), 0.0f, 1e-5f);
    EXPECT_GT(Vec3::Dot(q * Vec3::up, Vec3::up), 0.0f);
}

TEST(Quat, LookRotationOfZeroForwardIsIdentity) {
    EXPECT_TRUE(SameRotation(Quat::LookRotation(Vec3::zero), Quat::identity));
    EXPECT_TRUE(SameRotation(Quat::LookRotation({0, 0, 1e-7f}), Quat::identity));
}

// With forward along up their cross product is zero and gives no right axis. The roll is left open
// here; forward must still be met and the quaternion must stay of unit length.
TEST(Quat, LookRotationWithParallelUpStillFacesForward) {
    for (const Vector3 forward : {Vec3::up, Vec3::down, Vector3{0, 5, 0}}) {
        const Quaternion q = Quat::LookRotation(forward, Vec3::up);
        EXPECT_TRUE(VecNear(q * Vec3::forward, Vec3::Normalize(forward)));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
}

// Opposite pairs such as forward and back have no unique turning axis, so the test checks where
// the vector lands and not which axis was used. Inputs of length 3 and 2 show that length must not
// matter.
TEST(Quat, FromToRotationTurnsOneDirectionOntoTheOther) {
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {Vec3::forward, Vec3::right},   {Vec3::up, Vector3{1, 1, 0}}, {Vector3{3, 0, 0}, Vector3{0, 0, -2}},
        {Vec3::forward, Vec3::back},    {Vec3::right, Vec3::left},    {Vec3::up, Vec3::down},
        {Vec3::forward, Vec3::forward},
    };
    for (const auto& [from, to] : cases) {
        const Quaternion q = Quat::FromToRotation(from, to);
        EXPECT_TRUE(VecNear(q * Vec3::Normalize(from), Vec3::Normalize(to)));
        EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f);
    }
}

TEST(Quat, FromToRotationWithAZeroVectorIsIdentity) {
    EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec3::zero, Vec3::up), Quat::identity));
    EXPECT_TRUE(SameRotation(Quat::FromToRotation(Vec3::up, Vec3::zero), Quat::identity));
}

TEST(Quat, AngleAndRotateTowards) {
    const Quaternion a = Quat::Euler(0, 10, 0);
    const Quaternion b = Quat::Euler(0, 100, 0);
    EXPECT_NEAR(Quat::Angle(a, b), 90.0f, 1e-3f);
    // Exact zero is required: an arc cosine of a dot product slightly under 1 would give a small
    // angle instead.
    EXPECT_EQ(Quat::Angle(a, a), 0.0f);
    // q and -q are the same rotation.
    EXPECT_EQ(Quat::Angle(a, -a), 0.0f);
    EXPECT_NEAR(Quat::Angle(a, Quat::RotateTowards(a, b, 30.0f)), 30.0f, 1e-3f);
    // 500 degrees is more than the 90 between them, so the step stops at b.
    EXPECT_TRUE(SameRotation(Quat::RotateTowards(a, b, 500.0f), b));
}

TEST(Quat, SlerpAndLerpTakeTheShortWay) {
    const Quaternion a = Quat::Euler(0, 0, 0);
    // The minus sign makes the dot product with a negative. Interpolating without flipping it back
    // would take the long way round and give a yaw of -135 at the midpoint instead of 45.
    const Quaternion b = -Quat::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 0.5f), Quat::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quat::Lerp(a, b, 0.5f), Quat::Euler(0, 45, 0)));
    // A factor above 1 is clamped, so 2.0 gives b and does not turn on to 180.
    EXPECT_TRUE(SameRotation(Quat::Slerp(a, b, 2.0f), b));
}

TEST(Quat, AngleAxisWithZeroAxisIsIdentity) {
    EXPECT_TRUE(SameRotation(Quat::AngleAxis(45.0f, Vec3::zero), Quat::identity));
    EXPECT_TRUE(VecNear(Quat::Rotate(Quat::Inverse(Quat::AngleAxis(90, Vec3::up)), Vec3::right), Vec3::forward));
}

}  // namespace
