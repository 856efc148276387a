/*
 * Pairs a wrapping yaw axis with a clamped pitch axis; AimRotation only reads their angles, so
 * UpdateAim must run first to include new input.
 */
#include "engine/camera/LookAim.h"

#include "engine/math/Quat.h"

LookAim::LookAim() {
    HorizontalAxis.InputAxisName = "Mouse X";
    VerticalAxis.InputAxisName = "Mouse Y";
    VerticalAxis.MinValue = -70.0f;
    VerticalAxis.MaxValue = 70.0f;
    VerticalAxis.Wrap = false;
    VerticalAxis.InvertInput = true;
}

void LookAim::UpdateAim(float deltaTime) {
    HorizontalAxis.Update(deltaTime);
    VerticalAxis.Update(deltaTime);
}

Quaternion LookAim::AimRotation() const { return Quat::Euler(Vector3(VerticalAxis.Value, HorizontalAxis.Value, 0.0f)); }
