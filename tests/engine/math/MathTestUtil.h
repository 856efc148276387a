#pragma once
// Near-equality matchers for vectors and rotations in the math tests.

#include "engine/math/Math.h"

#include <cmath>
#include <gtest/gtest.h>

inline ::testing::AssertionResult VecNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    if (Vec3::Distance(actual, expected) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not near ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The same rotation: q and -q are equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float tolerance = 1e-4f) {
    if (std::fabs(std::fabs(Quat::Dot(a, b)) - 1.0f) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "rotations differ by " << Quat::Angle(a, b) << " degrees";
}
