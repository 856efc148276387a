/*
 * Plays sounds on scene sources taken from two queues, which Awake fills and which must be filled
 * before anything can play. An effect source goes straight to the back of its queue, while a loop
 * source stays out of its queue, held in _dicLoop under its clip, until StopLoop gives it back.
 * Muting walks the scene lists instead of the queues, so it also reaches sources that are busy
 * looping.
 */
#include "utilities/Manager/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "utilities/Data/DataController.h"

namespace {
// Sources destroyed with their scene drop out of the rotation.
Ref<AudioSource> TakeLiveSource(std::deque<Ref<AudioSource>>& queue) {
    // Dead references are removed for good: from gone, gone, A it returns A and leaves the queue
    // empty.
    while (!queue.empty()) {
        Ref<AudioSource> source = queue.front();
        queue.pop_front();
        if (source) {
            return source;
        }
    }
    return {};
}
}  // namespace

void AudioManager::Awake() {
    Instance = this;
    _queueSources.assign(soundSources.begin(), soundSources.end());
    _queueLoops.assign(loopSources.begin(), loopSources.end());
}

// Settings are read only inside UpdateMute, so a later change is heard once it is called again.
void AudioManager::Start() { UpdateMute(); }

void AudioManager::UpdateMute() {
    if (musicSource) {
        musicSource->SetMute(!DataController::Setting_Music());
    }
    const bool muteEffects = !DataController::Setting_SFX();
    for (const auto* sources : {&soundSources, &loopSources}) {
        for (const Ref<AudioSource>& source : *sources) {
            if (source) {
                source->SetMute(muteEffects);
            }
        }
    }
}

void AudioManager::SetMusic(const AudioClip* clip) {
    if (!musicSource) {
        return;
    }
    musicSource->SetClip(clip);
    musicSource->Play();
}

void AudioManager::PlayShot(const AudioClip* clip, float volume) {
    if (clip == nullptr) {
        return;
    }
    const Ref<AudioSource> source = TakeLiveSource(_queueSources);
    if (!source) {
        return;
    }
    source->SetVolume(volume);
    source->PlayOneShot(clip);
    // Goes back in line while it may still be playing: with three live sources, the fourth shot
    // lands on the first again.
    _queueSources.push_back(source);
}

void AudioManager::PlayLoop(const AudioClip* clip, float volume) {
    // Starting the same clip twice would overwrite its _dicLoop entry, and the first source would
    // play on with nothing able to stop it.
    if (clip == nullptr || IsLooping(clip)) {
        return;
    }
    const Ref<AudioSource> source = TakeLiveSource(_queueLoops);
    if (!source) {
        return;
    }
    source->SetVolume(volume);
    source->SetClip(clip);
    source->Play();
    _dicLoop[clip] = source;
}

void AudioManager::StopLoop(const AudioClip* clip) {
    if (!IsLooping(clip)) {
        return;
    }
    // IsLooping has just found this key, so the lookup cannot miss.
    const auto entry = _dicLoop.find(clip);
    // A loop whose source is gone is forgotten too, so the clip can loop again on another source.
    if (AudioSource* source = entry->second.get()) {
        source->Stop();
        _queueLoops.push_back(entry->second);
    }
    _dicLoop.erase(entry);
}

void AudioManager::SetLoopSoundState(const AudioClip* clip, bool state, float volume) {
    if (state) {
        PlayLoop(clip, volume);
    } else {
        StopLoop(clip);
    }
}
