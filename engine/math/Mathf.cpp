/*
 * Implements scalar float and int arithmetic on top of a few small primitives. Clamp bounds the
 * interpolation factors and the wrapped values, Repeat underlies PingPong and DeltaAngle, and the
 * angle functions work from DeltaAngle's signed difference. Nothing is stored between calls, so
 * SmoothDamp's caller must keep the velocity and pass it back each step.
 */
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Mathf {

// A NaN value fails both comparisons and comes back unchanged.
float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

int AddSaturated(int value, int64_t delta) {
    constexpr int64_t low = std::numeric_limits<int>::min();
    constexpr int64_t high = std::numeric_limits<int>::max();
    // Clamping delta first keeps the 64-bit sum itself from overflowing.
    return static_cast<int>(std::clamp(value + std::clamp(delta, low - high, high - low), low, high));
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // A negative maxDelta never passes this test, so the value then moves away from target.
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + Sign(target - current) * maxDelta;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude; near zero the fixed floor takes over.
    const float scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::max(1e-6f * scale, Epsilon * 8.0f);
}

// Using floor keeps negative input in range: Repeat(-30, 360) gives -30 + 360 = 330. Clamp catches
// rounding at the ends.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
    // With length 3 and t 4, wrapped is 4 and the result is 3 - |4 - 3| = 2.
    const float wrapped = Repeat(t, length * 2.0f);
    return length - std::fabs(wrapped - length);
}

float SmoothStep(float from, float to, float t) {
    const float k = Clamp01(t);
    const float eased = -2.0f * k * k * k + 3.0f * k * k;
    return to * eased + from * (1.0f - eased);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A polynomial approximation of exp(-x).
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the distance to the target is what enforces maxSpeed.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float clampedTarget = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float result = clampedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        currentVelocity = 0.0f;
    }
    return result;
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 Repeat gives 340, which becomes -20, the shorter way round.
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) {
        return target;
    }
    // Aiming at current + delta keeps the short way: 350 towards 10 by 5 heads for 370 and gives
    // 355.
    return MoveTowards(current, current + delta, maxDelta);
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

float Abs(float value) { return std::fabs(value); }

float Min(float a, float b) { return a < b ? a : b; }

float Max(float a, float b) { return a > b ? a : b; }

}  // namespace Mathf
