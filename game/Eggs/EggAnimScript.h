#pragma once
// Answers the egg-break clip's events: the shell particles, the crack (vibration and sound) and the end signal.

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class ParticleSystem;

class EggAnimScript : public Component, public IAnimationEventReceiver {
public:
    static constexpr int kShellParticles = 15;
    static constexpr int64_t kCrackVibrationMs = 50;

    // From the prefab (may be missing).
    Ref<ParticleSystem> m_particle;
    Event<> OnEggBreakAnimFinish;

    void PlayEffect();
    void PlayEggCrackEffect();
    void SendFinishSignal();

    bool OnAnimationEvent(const AnimationEvent& event) override;
};
