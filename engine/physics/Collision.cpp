/*
 * Both accessors dereference collider unchecked, so it must be set first.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"

GameObject& Collision::gameObject() const { return collider->gameObject(); }

Transform& Collision::transform() const { return collider->transform(); }
