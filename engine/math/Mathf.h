#pragma once
// Scalar helpers in the engine's style: clamping, interpolation, angles in degrees, rounding.

#include <cstdint>
#include <limits>

namespace Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (a denormal), as used by Approximately.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
// value + delta held at the ends of the int range instead of wrapping: counters read back from storage may
// already stand at a limit.
int AddSaturated(int value, int64_t delta);
float Clamp01(float value);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// Steps current towards target by at most maxDelta, never past it.
float MoveTowards(float current, float target, float maxDelta);
bool Approximately(float a, float b);
// Wraps t into [0, length).
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
// A critically damped spring towards target; deltaTime comes from the caller
// since this layer knows no clock.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
// The shortest signed difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);
// Rounds half to even.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
float Abs(float value);
float Min(float a, float b);
float Max(float a, float b);

}  // namespace Mathf
