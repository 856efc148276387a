#pragma once
// Conversions between the engine's math types and Bullet's (used inside engine/physics only).

#include "engine/math/Math.h"

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

// Bullet loses precision on endless rays; queries clamp their length to this.
inline constexpr float kMaxRayLength = 100000.0f;

inline btVector3 ToBullet(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBullet(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Vector3 FromBullet(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
