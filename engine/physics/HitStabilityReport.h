#pragma once
// The motor's verdict on one hit surface: whether a character could stand on it.

struct HitStabilityReport {
    // Flat enough to stand on (within the motor's maximum stable slope).
    bool IsStable = false;
    // The hit is on the rim of a surface with a drop beyond it.
    bool LedgeDetected = false;
};
