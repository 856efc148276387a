/*
 * Checks the tag before searching the hierarchy, so a missing collider or a non-player gives null
 * without a search.
 */
#include "game/Slide/SlideRequests.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Initializer/SlideStateMachineInitializer.h"

SlideStateMachineInitializer* SlideRequests::PlayerGraphOf(const Collider* other) {
    if (other == nullptr || !other->gameObject().CompareTag("Player")) {
        return nullptr;
    }
    return other->gameObject().GetComponentInChildren<SlideStateMachineInitializer>();
}
