/*
 * Plays the unlock confetti and sound through the scene's managers, each looked up separately, so
 * one works without the other.
 */
#include "game/Data/UnlockCelebration.h"

#include "game/Effects/ParticleManager.h"
#include "utilities/Manager/AudioManager.h"

void UnlockCelebration::Play() {
    if (ParticleManager* particles = ParticleManager::Instance.get()) {
        particles->PlayConfetti();
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayCongrats();
    }
}
