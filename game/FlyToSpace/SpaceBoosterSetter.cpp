/*
 * Passes a player's touch to the flight graph found among the player's children, with the
 * booster's own forward as the heading; the graph decides whether the touch counts.
 */
#include "game/FlyToSpace/SpaceBoosterSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/Initializer/FlyToSpaceStateMachineInitializer.h"
#include "utilities/DebugLogger.h"

void SpaceBoosterSetter::OnTriggerEnter(Collider* other) {
    DebugLogger::Log("Trigger entered");
    if (other == nullptr || !other->gameObject().CompareTag("Player")) {
        return;
    }
    auto* graph = other->gameObject().GetComponentInChildren<FlyToSpaceStateMachineInitializer>();
    if (graph == nullptr) {
        return;
    }
    graph->BoosterTouched(transform().forward());
}
