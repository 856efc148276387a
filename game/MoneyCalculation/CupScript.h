#pragma once
// The cup in the world: the player touching it earns cups with confetti and the cup animation, and it hides
// until it is switched on again. Only the player's collider (tag "Player") picks it up; bots and stray bodies
// pass through.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Collider;
class MeshRenderer;
class MoneyReceiveAnimator;

class CupScript : public Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    // From the scene.
    Ref<MoneyReceiveAnimator> m_cupAnimator;
    int m_cupMultiplier = 1;  // cups per pickup; set per map

    // Taken from the same object at creation.
    Ref<Collider> m_selfCollider;
    Ref<MeshRenderer> m_renderer;
    bool m_currentState = true;

    void Awake() override;
    void OnTriggerEnter(Collider* other) override;

    // Switches the trigger, the model and the first child together.
    void EnableCollider(bool state);
    void SetCupMultiplier(int multiplier) { m_cupMultiplier = multiplier; }
};
