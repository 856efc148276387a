/*
 * Plays the fall's sounds from two events of one fall state: entering it starts the wind loop,
 * which runs on until a ground hit plays the impact and stops it.
 */
#include "game/Addons/CAJ_FallSoundAddon.h"

#include "engine/core/Debug.h"
#include "game/States/ClimbFall.h"
#include "utilities/Manager/AudioManager.h"

void CAJ_FallSoundAddon::Awake() {
    ClimbFall* fall = m_fallState.get();
    if (!fall) {
        Debug::LogError("CAJ_FallSoundAddon: no fall state set");
        return;
    }
    fall->OnStateEnterEvent.AddListener(*this, [this] { OnFallEntered(); });
    fall->OnGroundHitEvent.AddListener(*this, [this] { OnGroundHit(); });
}

void CAJ_FallSoundAddon::OnFallEntered() {
    // The manager is looked up at each event, so a missing one only leaves that event silent.
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayLoop(audio->m_windSound, kWindVolume);
    }
}

void CAJ_FallSoundAddon::OnGroundHit() {
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayShot(audio->m_fallImpactSound, kImpactVolume);
        audio->StopLoop(audio->m_windSound);
    }
}
