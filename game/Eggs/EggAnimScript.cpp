/*
 * Routes the clip's events by function name to the method of that name; the end signal is passed
 * on to the listeners of OnEggBreakAnimFinish.
 */
#include "game/Eggs/EggAnimScript.h"

#include "engine/render/ParticleSystem.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/Vibration.h"

void EggAnimScript::PlayEffect() {
    if (ParticleSystem* particle = m_particle.get()) {
        particle->Emit(kShellParticles);
    }
}

void EggAnimScript::PlayEggCrackEffect() {
    // Vibration obeys the player's setting itself.
    Vibration::Vibrate(kCrackVibrationMs);
    // Without an audio manager only the sound is dropped; the vibration has already run.
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayEggCrackSound();
    }
}

void EggAnimScript::SendFinishSignal() { OnEggBreakAnimFinish.Invoke(); }

bool EggAnimScript::OnAnimationEvent(const AnimationEvent& event) {
    if (event.functionName == "PlayEffect") {
        PlayEffect();
    } else if (event.functionName == "PlayEggCrackEffect") {
        PlayEggCrackEffect();
    } else if (event.functionName == "SendFinishSignal") {
        SendFinishSignal();
    } else {
        // An unmatched name triggers nothing and is reported as not handled; the match is exact,
        // including case.
        return false;
    }
    return true;
}
