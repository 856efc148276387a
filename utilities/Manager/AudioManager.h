#pragma once
// All audio of the app: the music, one-shot effects rotated over the effect sources, and looping effects.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <deque>
#include <map>
#include <vector>

class AudioClip;
class AudioSource;

enum class MusicType { Home = 0, Gameplay = 1 };

class AudioManager : public Component {
public:
    static inline Ref<AudioManager> Instance;

    // From the scene.
    Ref<AudioSource> musicSource;
    std::vector<Ref<AudioSource>> soundSources;
    std::vector<Ref<AudioSource>> loopSources;

    const AudioClip* buttonSound = nullptr;
    const AudioClip* m_footStepSound = nullptr;
    const AudioClip* m_windSound = nullptr;
    const AudioClip* m_fallImpactSound = nullptr;
    const AudioClip* m_popupSound = nullptr;
    const AudioClip* m_coinCollectSound = nullptr;
    const AudioClip* m_eggCrackSound = nullptr;
    const AudioClip* m_divine = nullptr;
    const AudioClip* m_petUnlocked = nullptr;
    const AudioClip* m_jumpSound = nullptr;
    const AudioClip* m_congrats = nullptr;
    const AudioClip* m_luckySpin = nullptr;
    const AudioClip* m_notify = nullptr;

    void Awake() override;
    void Start() override;

    // Music muted by the music setting; every effect and loop source by the sound-effects setting.
    void UpdateMute();
    void SetMusic(const AudioClip* clip);
    // Overlaps whatever the next effect source still plays; nothing without a clip or a source.
    virtual void PlayShot(const AudioClip* clip, float volume);
    // Nothing when the clip already loops or no loop source is free.
    void PlayLoop(const AudioClip* clip, float volume);
    void StopLoop(const AudioClip* clip);
    void SetLoopSoundState(const AudioClip* clip, bool state, float volume);

    void PlayPopupSound() { PlayShot(m_popupSound, 1.0f); }
    void PlayNotifySound() { PlayShot(m_notify, 1.0f); }
    void PlayButtonSound() { PlayShot(buttonSound, 1.0f); }
    void SetFootStepSound(bool state) { SetLoopSoundState(m_footStepSound, state, 1.0f); }
    void SetWindSound(bool state) { SetLoopSoundState(m_windSound, state, 2.0f); }
    void PlayImpactSound() { PlayShot(m_fallImpactSound, 1.0f); }
    void PlayCollectSound() { PlayShot(m_coinCollectSound, 1.0f); }
    void PlayEggCrackSound() { PlayShot(m_eggCrackSound, 1.0f); }
    void PlayPetUnlocked() { PlayShot(m_petUnlocked, 1.0f); }
    void PlayDivine() { PlayShot(m_divine, 1.0f); }
    void PlayJumpSound() { PlayShot(m_jumpSound, 1.0f); }
    void PlayCongrats() { PlayShot(m_congrats, 1.0f); }
    void PlayLuckySpin() { PlayShot(m_luckySpin, 1.0f); }

    bool IsLooping(const AudioClip* clip) const { return clip && _dicLoop.count(clip) > 0; }
    size_t FreeLoopSources() const { return _queueLoops.size(); }

private:
    std::deque<Ref<AudioSource>> _queueSources;
    std::deque<Ref<AudioSource>> _queueLoops;
    std::map<const AudioClip*, Ref<AudioSource>> _dicLoop;
};
