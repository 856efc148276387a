/*
 * Raises StartSlide on the entering player's graph, whichever way the player faces; other
 * colliders are ignored.
 */
#include "game/Slide/StartSlideTrigger.h"

#include "game/Initializer/SlideStateMachineInitializer.h"
#include "game/Slide/SlideRequests.h"

void StartSlideTrigger::OnTriggerEnter(Collider* other) {
    if (SlideStateMachineInitializer* graph = SlideRequests::PlayerGraphOf(other)) {
        graph->StartSlide = true;
    }
}
