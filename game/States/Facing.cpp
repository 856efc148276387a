/*
 * Turns by slerp, except near 180 degrees, where slerp has no definite turning plane and up
 * supplies the axis.
 */
#include "game/States/Facing.h"

namespace {
// The cosine of about 179.2 degrees.
constexpr float kOppositeDot = -0.9999f;
}  // namespace

Vector3 Facing::TurnToward(const Vector3& from, const Vector3& to, const Vector3& up, float t) {
    if (Vec3::Dot(Vec3::Normalize(from), Vec3::Normalize(to)) < kOppositeDot) {
        return Quat::Rotate(Quat::AngleAxis(180.0f * t, up), from);
    }
    return Vec3::Slerp(from, to, t);
}
