/*
 * Compares the tag of whatever the object starts touching, by collision or by trigger, and logs a
 * match. The null tests come first because the tag is read through the collider.
 */
#include "character/DeathAndRespawn/KuboDeathComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace {
constexpr const char* kKillTag = "Kill";
}

void KuboDeathComponent::OnCollisionEnter(const Collision& collision) {
    if (collision.collider != nullptr && collision.collider->gameObject().CompareTag(kKillTag)) {
        Debug::Log("Player has died!");
    }
}

void KuboDeathComponent::OnTriggerEnter(Collider* other) {
    if (other != nullptr && other->gameObject().CompareTag(kKillTag)) {
        Debug::Log("Player has died! trigger");
    }
}
