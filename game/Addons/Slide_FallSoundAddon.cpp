/*
 * Maps the slide state's single flag to sound: true starts the wind, false plays the impact and
 * then turns the wind off.
 */
#include "game/Addons/Slide_FallSoundAddon.h"

#include "engine/core/Debug.h"
#include "game/States/SlideDown.h"
#include "utilities/Manager/AudioManager.h"

void Slide_FallSoundAddon::Awake() {
    SlideDown* slide = m_fallState.get();
    if (!slide) {
        Debug::LogError("Slide_FallSoundAddon: no slide state set");
        return;
    }
    slide->OnStateChanged().AddListener(*this, [this](bool state) { CheckState(state); });
}

void Slide_FallSoundAddon::CheckState(bool state) {
    AudioManager* audio = AudioManager::Instance.get();
    if (!audio) {
        return;
    }
    if (!state) {
        audio->PlayImpactSound();
    }
    // Reached on both edges, so the wind follows the flag directly.
    audio->SetWindSound(state);
}
