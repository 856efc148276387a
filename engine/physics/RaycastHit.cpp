/*
 * Reaches the transform through the hit collider, so the pointer must still be valid.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"

Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
