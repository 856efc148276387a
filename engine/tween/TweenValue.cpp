/*
 * Shapes progress into a fading sine wave that is zero at both ends.
 */
#include "engine/tween/TweenValue.h"

#include <algorithm>

namespace TweenValue {
float PunchCurve(float progress, int oscillations, float elasticity) {
    if (progress <= 0.0f || progress >= 1.0f) {
        return 0.0f;
    }
    const float cycles = static_cast<float>(std::max(1, oscillations));
    const float wave = std::sin(2.0f * Mathf::PI * cycles * progress);
    const float swing = wave < 0.0f ? wave * std::clamp(elasticity, 0.0f, 1.0f) : wave;
    // One oscillation, progress 0.75, elasticity 0.5: the wave is -1, the swing -0.5, the result
    // -0.125.
    return swing * (1.0f - progress);
}
}  // namespace TweenValue
