#pragma once
// The scene's confetti player. The first copy stays while it lives; later copies remove themselves.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIParticleEffect;

class ParticleManager : public Component {
public:
    static inline Ref<ParticleManager> Instance;

    // From the scene.
    Ref<UIParticleEffect> m_confetti;

    void Awake() override;

    void PlayConfetti();
    void PlayParticle(UIParticleEffect& effect);
};
