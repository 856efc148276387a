#include "engine/math/Vec3.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace Vec3 {

namespace {

// The smallest product of lengths for which an angle is defined.
constexpr double kAngleEpsilon = 1e-15;

// An axis perpendicular to v; for a v off the vertical, the one nearest world up, so that a facing turned to
// its opposite swings round level, as a character turns, instead of tipping over.
Vector3 AnyPerpendicular(const Vector3& v) {
    const Vector3 side = Cross(up, v);
    return SqrMagnitude(side) > kNormalizeEpsilon ? Normalize(Cross(v, side)) : Normalize(Cross(right, v));
}

}  // namespace

float Magnitude(const Vector3& v) { return std::sqrt(SqrMagnitude(v)); }

float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }

Vector3 Normalize(const Vector3& v) {
    const float length = Magnitude(v);
    return length > kNormalizeEpsilon ? v / length : zero;
}

float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }

float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }

Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
    const float k = Mathf::Clamp01(t);
    const float lengthA = Magnitude(a);
    const float lengthB = Magnitude(b);
    if (lengthA <= kNormalizeEpsilon || lengthB <= kNormalizeEpsilon) {
        return LerpUnclamped(a, b, k);
    }
    const Vector3 dirA = a / lengthA;
    const Vector3 dirB = b / lengthB;
    const float cosine = Mathf::Clamp(Dot(dirA, dirB), -1.0f, 1.0f);
    const float theta = std::acos(cosine);
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, k);
    if (theta < 1e-4f) {
        return Normalize(LerpUnclamped(dirA, dirB, k)) * length;
    }
    // Float acos cannot come nearer to pi than about 3e-4 short of an exact -1, so opposites are caught a little
    // wider; between such directions the great circle is not defined by them.
    if (Mathf::PI - theta < 1e-3f) {
        // Opposite directions: any great circle will do; turn about a perpendicular axis.
        const Vector3 axis = AnyPerpendicular(dirA);
        return glm::angleAxis(theta * k, axis) * dirA * length;
    }
    const float sine = std::sin(theta);
    const Vector3 dir = (std::sin((1.0f - k) * theta) * dirA + std::sin(k * theta) * dirB) / sine;
    return dir * length;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = SqrMagnitude(toTarget);
    // Squaring loses the sign, so it is tested separately: a negative step moves away from target.
    // The zero test avoids dividing by zero below.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = SqrMagnitude(onNormal);
    // Epsilon is the smallest positive float, so this catches just a squared length of zero,
    // including one that underflowed.
    if (sqrLength < Mathf::Epsilon) {
        return zero;
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives a factor of 6 / 4 = 1.5 and the result (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqrLength = SqrMagnitude(planeNormal);
    if (sqrLength < Mathf::Epsilon) {
        return v;
    }
    return v - planeNormal * (Dot(v, planeNormal) / sqrLength);
}

float Angle(const Vector3& from, const Vector3& to) {
    // Double precision keeps the product in range: two lengths of 1e10 give 1e40, too large for a
    // float.
    const double denominator =
        std::sqrt(static_cast<double>(SqrMagnitude(from)) * static_cast<double>(SqrMagnitude(to)));
    if (denominator < kAngleEpsilon) {
        return 0.0f;
    }
    // Rounding could take the ratio outside [-1, 1], where acos gives NaN.
    const double cosine = std::clamp(static_cast<double>(Dot(from, to)) / denominator, -1.0, 1.0);
    return static_cast<float>(std::acos(cosine)) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // Parallel or opposite vectors have a zero cross product, and Sign(0) is 1, so a half turn
    // comes out as +180.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrLength = SqrMagnitude(v);
    if (sqrLength <= maxLength * maxLength) {
        return v;
    }
    return v / std::sqrt(sqrLength) * maxLength;
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    // Needs a unit normal: (1, -1, 0) against (0, 1, 0) gives (1, 1, 0).
    return direction - 2.0f * Dot(normal, direction) * normal;
}

Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }

Vector3 Min(const Vector3& a, const Vector3& b) { return glm::min(a, b); }

Vector3 Max(const Vector3& a, const Vector3& b) { return glm::max(a, b); }

}  // namespace Vec3
