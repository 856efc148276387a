/*
 * Turns a tween's linear progress into eased progress without keeping any state. Evaluate answers
 * both ends itself and passes the open interval to Curve, which picks a formula by enum value.
 * Name reads a table that must keep the order of the enum.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Mathf.h"

#include <cmath>

namespace {
constexpr float kBack = 1.70158f;
// Each half of InOutBack is squeezed to half height, so it needs a larger constant, about 2.595,
// to overshoot by the same 0.1 or so as InBack.
constexpr float kBackInOut = kBack * 1.525f;

// An exponent of 0 or less skips the loop and gives 1.
float Power(float t, int exponent) {
    float result = 1.0f;
    for (int i = 0; i < exponent; ++i) {
        result *= t;
    }
    return result;
}

// In/Out/InOut of t^n.
float InPower(float t, int n) { return Power(t, n); }
// The In curve turned about its middle: for n = 2, t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int n) { return 1.0f - Power(1.0f - t, n); }
// Each half runs at double speed and half height, so they meet at 0.5: for n = 2, t = 0.25 gives
// 0.125 and t = 0.75 gives 0.875.
float InOutPower(float t, int n) {
    return t < 0.5f ? 0.5f * Power(2.0f * t, n) : 1.0f - 0.5f * Power(2.0f - 2.0f * t, n);
}

// Four parabolas that join at 1, with breaks near t = 0.364, 0.727 and 0.909. Their low points
// rise from 0 through 0.75 and 0.9375 to 0.984375, which makes each bounce smaller.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        // Measures t from the middle of this arc: 0.5 becomes about -0.045, and the result is
        // about 0.766.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t) {
    // A sine that repeats every 0.3 of t, under a power that doubles every 0.1. At t = 1 the sine
    // is -1, so the leading minus brings the curve to 1.
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * Mathf::PI / 3.0f));
}

float OutElastic(float t) {
    return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * Mathf::PI / 3.0f)) + 1.0f;
}

float InOutElastic(float t) {
    // At t = 0.5 the wave is -1 and both branches give 0.5, so the halves join without a jump.
    constexpr float period = 2.0f * Mathf::PI / 4.5f;
    const float wave = std::sin((20.0f * t - 11.125f) * period);
    return t < 0.5f ? -0.5f * std::pow(2.0f, 20.0f * t - 10.0f) * wave
                    : 0.5f * std::pow(2.0f, -20.0f * t + 10.0f) * wave + 1.0f;
}

// The formula gives about 0.001 at t = 0, so the exact start depends on Evaluate.
float InExpo(float t) { return std::pow(2.0f, 10.0f * t - 10.0f); }
float OutExpo(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }
float InOutExpo(float t) {
    return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f) : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
}

// Needs t within [0, 1]: beyond 1 the root's argument is negative and the result is NaN.
float InCirc(float t) { return 1.0f - std::sqrt(1.0f - t * t); }
float OutCirc(float t) { return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f)); }
float InOutCirc(float t) {
    return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                    : 0.5f * (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f);
}

// Below 0 until t is about 0.63, which is the pull back before the move.
float InBack(float t) { return (kBack + 1.0f) * t * t * t - kBack * t * t; }
float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
}
float InOutBack(float t) {
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * (u * u * ((kBackInOut + 1.0f) * u - kBackInOut));
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((kBackInOut + 1.0f) * u + kBackInOut) + 2.0f);
}

// t is strictly inside (0, 1): Evaluate answers the ends itself.
float Curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - std::cos(t * Mathf::PI / 2.0f);
    case Ease::OutSine: return std::sin(t * Mathf::PI / 2.0f);
    case Ease::InOutSine: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo: return InExpo(t);
    case Ease::OutExpo: return OutExpo(t);
    case Ease::InOutExpo: return InOutExpo(t);
    case Ease::InCirc: return InCirc(t);
    case Ease::OutCirc: return OutCirc(t);
    case Ease::InOutCirc: return InOutCirc(t);
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return OutBack(t);
    case Ease::InOutBack: return InOutBack(t);
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    }
    // Reached for a value outside the enum, which then plays as Linear.
    return t;
}
}  // namespace

namespace Easing {
// The negated test for the lower end also catches NaN, which gives 0.
float Evaluate(Ease ease, float t) {
    // The ends are exact whatever rounding the curve's formula carries.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Curve(ease, t);
}

std::string_view Name(Ease ease) {
    static constexpr std::array<std::string_view, kAll.size()> names = {
        "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
        "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
        "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
        "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
    };
    // A negative value becomes a huge index here, so the range check below covers both directions.
    const auto index = static_cast<size_t>(ease);
    return index < names.size() ? names[index] : std::string_view("Unknown");
}
}  // namespace Easing
