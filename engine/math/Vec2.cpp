/*
 * Planar vector maths that sends normalising, clamping, angles and movement through Vec3, so both
 * dimensions obey the same thresholds. Lengths, distances and dot products are computed directly
 * on two components.
 */
#include "engine/math/Vec2.h"

#include "engine/math/Vec3.h"

#include <cmath>
#include <glm/geometric.hpp>

// The planar helpers share the 3D rules by working in the z = 0 plane.
namespace Vec2 {

namespace {

Vector3 Lift(const Vector2& v) { return {v.x, v.y, 0.0f}; }

// Dropping z loses nothing here: the lifted inputs have z = 0, and scaling or blending them keeps
// it there.
Vector2 Drop(const Vector3& v) { return {v.x, v.y}; }

}  // namespace

float Magnitude(const Vector2& v) { return std::sqrt(SqrMagnitude(v)); }

float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }

Vector2 Normalize(const Vector2& v) { return Drop(Vec3::Normalize(Lift(v))); }

Vector2 ClampMagnitude(const Vector2& v, float maxLength) { return Drop(Vec3::ClampMagnitude(Lift(v), maxLength)); }

// Unsigned, so (1, 0) to (0, 1) and (1, 0) to (0, -1) both give 90.
float Angle(const Vector2& from, const Vector2& to) { return Vec3::Angle(Lift(from), Lift(to)); }

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return Drop(Vec3::Lerp(Lift(a), Lift(b), t)); }

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
    return Drop(Vec3::MoveTowards(Lift(current), Lift(target), maxDistanceDelta));
}

float Distance(const Vector2& a, const Vector2& b) { return Magnitude(a - b); }

float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }

}  // namespace Vec2
