#pragma once
// The framing body of a follow camera: keeps the camera a distance behind the aim point.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class FramingBody : public Component {
public:
    // Metres from the aim point to the camera, along the aim's backward direction.
    float CameraDistance = 10.0f;
    // Added to the target's position (in world space) to get the aim point.
    Vector3 TargetOffset{0.0f, 1.5f, 0.0f};
    // Seconds to close most of the gap to the wanted position; 0 follows at once.
    float Damping = 0.0f;

    // Where the camera wants to be for this aim point and rotation.
    Vector3 DesiredPosition(const Vector3& targetPosition, const Quaternion& aim) const;
};
