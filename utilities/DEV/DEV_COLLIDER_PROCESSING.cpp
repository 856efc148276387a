/*
 * Writes the name of whatever touched this object to the debug log. The trigger and collision
 * callbacks each obey their own switch, while the two particle callbacks have none.
 */
#include "utilities/DEV/DEV_COLLIDER_PROCESSING.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace {
// Shared by both trigger callbacks; a null collider is skipped because its name could not be read.
void LogName(bool enabled, const Collider* other) {
    if (enabled && other != nullptr) {
        Debug::Log(other->gameObject().name());
    }
}
}  // namespace

void DEV_COLLIDER_PROCESSING::OnTriggerEnter(Collider* other) { LogName(logTriggerEnter, other); }

void DEV_COLLIDER_PROCESSING::OnTriggerExit(Collider* other) { LogName(logTriggerExit, other); }

void DEV_COLLIDER_PROCESSING::OnCollisionEnter(const Collision& collision) {
    if (logCollisionEnter) {
        Debug::Log(collision.gameObject().name());
    }
}

void DEV_COLLIDER_PROCESSING::OnCollisionExit(const Collision& collision) {
    if (logCollisionExit) {
        Debug::Log(collision.gameObject().name());
    }
}

void DEV_COLLIDER_PROCESSING::OnParticleCollision(GameObject* other) {
    if (other != nullptr) {
        Debug::Log(other->name());
    }
}

// The event names no other object, so a fixed word is logged.
void DEV_COLLIDER_PROCESSING::OnParticleTrigger() { Debug::Log("Trigger"); }
