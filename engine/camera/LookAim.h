#pragma once
// The look aim of a follow camera: yaw and pitch that the player turns through the axis reader.

#include "engine/camera/AimAxis.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

class LookAim : public Component {
public:
    LookAim();

    // Yaw, read from "Mouse X".
    AimAxis HorizontalAxis;
    // Pitch, read from "Mouse Y" (inverted: dragging up looks up), within -70..70 degrees.
    AimAxis VerticalAxis;

    // Advances both axes by this frame's input; the follow camera calls it each LateUpdate.
    void UpdateAim(float deltaTime);
    Quaternion AimRotation() const;
};
