#pragma once
// Rotation helpers on Quaternion: Euler angles in degrees (applied Z, then X, then Y),
// look and from-to rotations, interpolation.

#include "engine/math/MathTypes.h"

namespace Quat {

inline const Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};

// Degrees about each axis, applied Z first, then X, then Y: q = qY * qX * qZ.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// The Euler angles of q, each read back in [0, 360).
Vector3 EulerAngles(const Quaternion& q);
// Identity when axis is (nearly) zero.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Turns +Z onto forward and +Y as close to up as it can go. Identity for a zero forward;
// an up parallel to forward is replaced by the shortest turn from +Z.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3{0.0f, 1.0f, 0.0f});
// The shortest turn from one direction to another; identity if either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Shortest-path spherical interpolation, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
// Shortest-path normalised linear interpolation, t clamped to [0, 1].
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// The angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
Quaternion Inverse(const Quaternion& q);
Quaternion Normalize(const Quaternion& q);
Vector3 Rotate(const Quaternion& q, const Vector3& v);
float Dot(const Quaternion& a, const Quaternion& b);

}  // namespace Quat
