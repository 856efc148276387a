#pragma once
// Finds the slide graph of a collider that touched one of the slide's volumes.

class Collider;
class SlideStateMachineInitializer;

class SlideRequests {
public:
    // The graph builder on the player's object or below it; none for colliders not tagged "Player".
    static SlideStateMachineInitializer* PlayerGraphOf(const Collider* other);
};
