#pragma once
// One axis of the look aim: an angle driven by a named input axis at a bounded speed.

#include <string>

enum class AimSpeedMode {
    // Value += input x MaxSpeed: drag deltas turn the aim directly.
    InputValueGain,
    // Value += input x MaxSpeed x seconds: a held stick turns it at up to MaxSpeed degrees a second.
    MaxSpeed,
};

struct AimAxis {
    // Degrees.
    float Value = 0.0f;
    float MaxSpeed = 1.0f;
    AimSpeedMode SpeedMode = AimSpeedMode::InputValueGain;
    float MinValue = -180.0f;
    float MaxValue = 180.0f;
    // Wrap around the range (yaw) instead of stopping at its ends (pitch).
    bool Wrap = true;
    std::string InputAxisName;
    bool InvertInput = false;

    // Reads the axis reader and moves the value; returns the new value.
    float Update(float deltaTime);
    // Keeps the value within range (wrapping or clamping).
    void Normalize();
};
