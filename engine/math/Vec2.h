#pragma once
// Helpers on Vector2, the planar counterparts of Vec3's.

#include "engine/math/MathTypes.h"

namespace Vec2 {

inline constexpr Vector2 zero{0.0f, 0.0f};
inline constexpr Vector2 one{1.0f, 1.0f};
inline constexpr Vector2 up{0.0f, 1.0f};
inline constexpr Vector2 down{0.0f, -1.0f};
inline constexpr Vector2 left{-1.0f, 0.0f};
inline constexpr Vector2 right{1.0f, 0.0f};

float Magnitude(const Vector2& v);
float SqrMagnitude(const Vector2& v);
// Zero for a vector of length 0.00001 or less.
Vector2 Normalize(const Vector2& v);
Vector2 ClampMagnitude(const Vector2& v, float maxLength);
// Unsigned angle in degrees, 0 when either vector is (nearly) zero.
float Angle(const Vector2& from, const Vector2& to);
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
float Distance(const Vector2& a, const Vector2& b);
float Dot(const Vector2& a, const Vector2& b);

}  // namespace Vec2
