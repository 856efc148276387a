#pragma once
// What a brain read this frame: the stick, the camera's planar heading and a pending jump request.

#include "engine/math/Math.h"

class KuboInputHolder {
public:
    // x = right, y = 0, z = forward; length at most 1.
    Vector3 moveInputVector{0.0f};
    // The camera's forward on the horizontal plane, not normalised; zero without a camera.
    Vector3 ExternalPlanarDirection{0.0f};
    // Set by the brain; cleared only by the state that acts on it.
    bool JumpDown = false;
};
