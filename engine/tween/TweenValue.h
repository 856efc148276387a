#pragma once
// Interpolation of the value types tweens drive: float, Vector2, Vector3, Color and integer steps.

#include "engine/math/Math.h"

#include <cmath>

namespace TweenValue {
// Unclamped, so curves that overshoot (Back, Elastic) and incremental loops carry past the end value.
template <typename T>
T Lerp(const T& from, const T& to, float progress) {
    return from + (to - from) * progress;
}

// Integer tweens step through whole values, rounded to the nearest.
template <>
inline int Lerp<int>(const int& from, const int& to, float progress) {
    return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * progress));
}

// A punch: leaves the start, swings `oscillations` times about it with a falling amplitude, and ends on it.
// elasticity (0..1) scales the swings back past the start; 0 never goes below it.
float PunchCurve(float progress, int oscillations, float elasticity);
}  // namespace TweenValue
