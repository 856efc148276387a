/*
 * Rotation arithmetic on GLM quaternions, with degrees at the interface and radians inside.
 * EulerAngles undoes the composition made by Euler, so the two must keep the same axis order.
 * Directions too short to use give identity; LookRotation turns to FromToRotation when up yields
 * no side axis, and RotateTowards converts the result of Angle into a factor for SlerpUnclamped.
 */
#include "engine/math/Quat.h"

#include "engine/math/Mathf.h"
#include "engine/math/Vec3.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace Quat {

namespace {

// Two rotations whose dot product is above this are taken as equal.
constexpr float kSameRotationDot = 0.999999f;

float WrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // A tiny negative angle plus 360 can round up to 360 itself.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quaternion Euler(float x, float y, float z) {
    const Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vec3::right);
    const Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vec3::up);
    const Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vec3::forward);
    return qy * qx * qz;
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(const Quaternion& q) {
    // With R = Ry * Rx * Rz: R12 = -sin x, R02/R22 = tan y, R10/R11 = tan z.
    // glm matrices are column-major: m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sinX = Mathf::Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sinX) < 0.9999995f) {
        // Both arguments share the factor cos x, which is positive here and cancels out in atan2.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: Y and Z turn about the same axis; put it all in Y.
        x = sinX > 0.0f ? Mathf::PI / 2.0f : -Mathf::PI / 2.0f;
        // At x = 90 only y - z can be recovered, at x = -90 only y + z: Euler(90, 30, 10) reads
        // back as about (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Vec3::Normalize(axis);
    // An exact comparison is enough, because Vec3::Normalize returns this very constant for short
    // input.
    if (unit == Vec3::zero) {
        return identity;
    }
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = Vec3::Normalize(forward);
    if (f == Vec3::zero) {
        return identity;
    }
    // This operand order gives +X for up = +Y and f = +Z, so the default directions produce
    // identity.
    const Vector3 r = Vec3::Normalize(Vec3::Cross(up, f));
    if (r == Vec3::zero) {
        return FromToRotation(Vec3::forward, f);
    }
    const Vector3 u = Vec3::Cross(f, r);
    // The matrix columns are the directions where +X, +Y and +Z end up.
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Vec3::Normalize(from);
    const Vector3 b = Vec3::Normalize(to);
    if (a == Vec3::zero || b == Vec3::zero) {
        return identity;
    }
    const float cosine = Vec3::Dot(a, b);
    if (cosine >= kSameRotationDot) {
        return identity;
    }
    // For opposite directions the cross product vanishes, so a perpendicular axis is picked
    // instead; +Y steps in when a lies along X. A zero w makes it a half turn.
    if (cosine <= -kSameRotationDot) {
        Vector3 axis = Vec3::Normalize(Vec3::Cross(Vec3::right, a));
        if (axis == Vec3::zero) {
            axis = Vec3::Normalize(Vec3::Cross(Vec3::up, a));
        }
        return Quaternion{0.0f, axis.x, axis.y, axis.z};
    }
    const Vector3 c = Vec3::Cross(a, b);
    // This is proportional to the half-angle quaternion: at 90 degrees w and the length of c are
    // both 1, which normalise to cos 45 and sin 45.
    return glm::normalize(Quaternion{1.0f + cosine, c.x, c.y, c.z});
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    const float k = Mathf::Clamp01(t);
    // b and -b are the same rotation; the sign nearer to a keeps the blend on the short way.
    const Quaternion target = Dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - k) + target * k);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    const float cosine = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // The dot product of unit quaternions is the cosine of half the angle, hence the doubling.
    // Differences under about 0.16 degrees count as 0.
    return cosine > kSameRotationDot ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) {
        return to;
    }
    // The cap prevents overshoot, while a negative maxDegreesDelta turns away from the target.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }

Quaternion Normalize(const Quaternion& q) { return glm::normalize(q); }

Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

float Dot(const Quaternion& a, const Quaternion& b) { return glm::dot(a, b); }

}  // namespace Quat
