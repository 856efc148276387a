#pragma once
// The landing effect at the avatar's feet: a short vibration, the crack decal's animation and the dust.
// The setter rides on the avatar; the decal and the dust are moved to it on every landing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ParticleSystem;
class TweenAnimation;

class PlayerGroundCrackSetter : public Component {
public:
    static constexpr int kVibrationMilliseconds = 50;
    static constexpr float kLift = 0.1f;  // above the ground, so the decal does not flicker into it

    // From the scene.
    Ref<TweenAnimation> m_crackAnim;
    Ref<ParticleSystem> m_particle;

    void EnableCrack();
};
