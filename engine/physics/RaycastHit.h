#pragma once
// What a ray cast found: the collider, where and at what distance, and the surface normal there.

#include "engine/math/Math.h"

class Collider;
class Transform;

struct RaycastHit {
    // The transform of the hit collider's object; null when nothing was hit.
    Transform* transform() const;

    // Valid until the end of the frame in which the query ran.
    Collider* collider = nullptr;
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;
};
