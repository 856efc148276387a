/*
 * Keeps one live instance and plays its confetti, or nothing when no effect is linked.
 */
#include "game/Effects/ParticleManager.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UIParticleEffect.h"

void ParticleManager::Awake() {
    // An instance already marked for destruction does not count, so its successor can take over.
    if (Instance && Instance.get() != this && !Instance->IsDestroyRequested()) {
        Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void ParticleManager::PlayConfetti() {
    if (UIParticleEffect* confetti = m_confetti.get()) {
        PlayParticle(*confetti);
    }
}

void ParticleManager::PlayParticle(UIParticleEffect& effect) { effect.Play(); }
