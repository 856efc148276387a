/*
 * Raises the graph's StartClimb flag when a player enters facing within the allowed angle.
 */
#include "game/Slide/StartClimbTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/Initializer/SlideStateMachineInitializer.h"
#include "game/Slide/SlideRequests.h"

void StartClimbTrigger::OnTriggerEnter(Collider* other) {
    SlideStateMachineInitializer* graph = SlideRequests::PlayerGraphOf(other);
    if (graph == nullptr) {
        return;
    }
    // The angle is unsigned, so 90 degrees to either side passes, while exactly 120 does not.
    if (Vec3::Angle(Vec3::forward, other->gameObject().transform().forward()) < kMaxAngle) {
        graph->StartClimb = true;
    }
}
