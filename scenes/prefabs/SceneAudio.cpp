/*
 * Assembles one object that carries the audio manager and its sources as sibling components, loads
 * the clips by name and hands over the scene's music last.
 */
#include "scenes/prefabs/SceneAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "utilities/Manager/AudioManager.h"

namespace SceneAudio {
namespace {
// Together with the loop pool and the single music source, this puts 6 + 3 + 1 = 10 audio sources
// on the holder.
constexpr int kEffectSources = 6;
// Footsteps and wind loop together, with one to spare.
constexpr int kLoopSources = 3;
}  // namespace

// Makes a new manager on each call without looking for an existing one, so call it once per scene.
// The holder object owns the returned component.
AudioManager& Build(const char* music) {
    GameObject* holder = GameObject::Create("Audio Manager");
    auto* audio = holder->AddComponent<AudioManager>();
    audio->musicSource = holder->AddComponent<AudioSource>();
    for (int i = 0; i < kEffectSources; ++i) {
        audio->soundSources.emplace_back(holder->AddComponent<AudioSource>());
    }
    for (int i = 0; i < kLoopSources; ++i) {
        audio->loopSources.emplace_back(holder->AddComponent<AudioSource>());
    }
    audio->buttonSound = AudioClip::Load("button");
    audio->m_footStepSound = AudioClip::Load("footsteps");
    audio->m_windSound = AudioClip::Load("wind");
    audio->m_fallImpactSound = AudioClip::Load("fall_impact");
    audio->m_popupSound = AudioClip::Load("popup");
    audio->m_coinCollectSound = AudioClip::Load("coin_collect");
    audio->m_eggCrackSound = AudioClip::Load("egg_crack");
    audio->m_divine = AudioClip::Load("divine");
    audio->m_petUnlocked = AudioClip::Load("pet_unlocked");
    audio->m_jumpSound = AudioClip::Load("jump");
    audio->m_congrats = AudioClip::Load("congrats");
    audio->m_luckySpin = AudioClip::Load("lucky_spin");
    audio->m_notify = AudioClip::Load("notify");
    // Follows the assignment of musicSource, so the manager already has its music source when it
    // receives the clip.
    audio->SetMusic(AudioClip::Load(music));
    return *audio;
}

}  // namespace SceneAudio
