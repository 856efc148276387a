#pragma once
// The result of a motor's latest ground probe.

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

class Collider;

struct GroundingReport {
    // Any surface under the capsule, standable or not.
    bool FoundAnyGround = false;
    // Ground that can be stood on.
    bool IsStableOnGround = false;
    // The ground's normal; the character's up when nothing was found.
    Vector3 GroundNormal{0.0f, 1.0f, 0.0f};
    Vector3 GroundPoint{0.0f};
    Ref<Collider> GroundCollider;
};
