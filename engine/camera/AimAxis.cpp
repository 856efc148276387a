/*
 * Turns a named input into a bounded angle: each update adds the scaled input, then wraps or
 * clamps the sum.
 */
#include "engine/camera/AimAxis.h"

#include "engine/camera/CameraInput.h"

#include <algorithm>
#include <cmath>

float AimAxis::Update(float deltaTime) {
    if (!InputAxisName.empty()) {
        float input = CameraInput::GetInputAxis(InputAxisName);
        if (!std::isfinite(input)) {
            input = 0.0f;
        }
        if (InvertInput) {
            input = -input;
        }
        const float gain = SpeedMode == AimSpeedMode::MaxSpeed ? MaxSpeed * deltaTime : MaxSpeed;
        Value += input * gain;
    }
    Normalize();
    return Value;
}

void AimAxis::Normalize() {
    // An empty or reversed range pins the value, since fmod needs a nonzero span and clamp needs
    // ordered bounds.
    if (MaxValue <= MinValue) {
        Value = MinValue;
        return;
    }
    if (Wrap) {
        const float span = MaxValue - MinValue;
        // fmod keeps its dividend's sign, hence the added span: in -180..180, -190 gives -10, then
        // 350, then 170.
        Value = MinValue + std::fmod(std::fmod(Value - MinValue, span) + span, span);
    } else {
        Value = std::clamp(Value, MinValue, MaxValue);
    }
}
