/*
 * Keeps the list of sounding voices and mirrors every change to it on the backend. Sources add
 * voices through Start, and a hook in the engine's Draw phase calls Advance, which ages them and
 * drops the finished ones. A voice stores its volume before the listener volume, which is
 * multiplied in only on the way to the backend. Time is counted here, so voices end the same way
 * with either kind of backend.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
constexpr double kLateStartSeconds = 0.25;
}  // namespace

AudioSystem::AudioSystem() : m_backend(std::make_unique<RecordingAudioBackend>()) {
    // Unscaled time keeps sounds running at their own pace when game time is slowed or stopped.
    m_hook = Engine::Get().AddHook(EnginePhase::Draw, [this] { Advance(Time::unscaledDeltaTime()); });
}

AudioSystem::~AudioSystem() {
    // The engine may no longer be reachable when its services go down, hence the check.
    if (Engine* engine = Engine::Find()) {
        engine->RemoveHook(m_hook);
    }
}

AudioSystem& AudioSystem::Get() { return Engine::RunningService<AudioSystem>(); }

AudioSystem* AudioSystem::Find() { return Engine::FindRunningService<AudioSystem>(); }

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    if (!backend) {
        backend = std::make_unique<RecordingAudioBackend>();
    }
    // The old backend must be told while it still exists, as the assignment below destroys it.
    for (const Voice& voice : m_voices) {
        m_backend->Stop(voice.voice.id);
    }
    m_backend = std::move(backend);
    m_backend->SetPaused(m_paused);
    // Loops (music, wind) carry on from the start on the new device, and so do sounds that began a moment ago (a
    // device that comes up after the first frames still plays the scene's opening sounds, a little late).
    std::erase_if(m_voices, [](const Voice& voice) { return !voice.voice.loop && voice.elapsed >= kLateStartSeconds; });
    // Voices keep their ids, so later Stop and SetVolume calls reach them on the new backend too.
    for (Voice& voice : m_voices) {
        Restart(voice);
    }
}

RecordingAudioBackend* AudioSystem::recording() const { return dynamic_cast<RecordingAudioBackend*>(m_backend.get()); }

float AudioSystem::Audible(const Voice& voice) const {
    return voice.voice.muted ? 0.0f : std::clamp(voice.voice.volume * m_volume, 0.0f, 1.0f);
}

// Works on a copy, so the stored volume stays free of the listener volume; otherwise the next
// SetVolume would apply it twice. Mute travels as a flag beside the volume here, while Audible
// folds it in as 0.
void AudioSystem::Restart(Voice& voice) {
    voice.elapsed = 0.0;
    AudioVoice started = voice.voice;
    started.volume = std::clamp(voice.voice.volume * m_volume, 0.0f, 1.0f);
    m_backend->Start(started);
}

uint64_t AudioSystem::Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool loop,
                            bool oneShot) {
    Voice voice;
    voice.voice.id = ++m_lastVoice;
    voice.voice.clip = &clip;
    voice.voice.source = source.gameObject().name();
    // May exceed 1: a source at 0.5 with scale 3 stores 1.5, which a listener volume of 0.5 brings
    // to 0.75. Clamping here would lose that.
    voice.voice.volume = source.volume() * volumeScale;
    voice.voice.muted = source.mute();
    voice.voice.loop = loop;
    voice.voice.oneShot = oneShot;
    voice.sourceId = source.GetInstanceID();
    voice.volumeScale = volumeScale;
    voice.length = clip.length();
    Restart(voice);
    m_voices.push_back(voice);
    return voice.voice.id;
}

void AudioSystem::StopSource(const AudioSource& source, bool includeOneShots) {
    const uint64_t id = source.GetInstanceID();
    // The predicate also stops the voice on the backend, so list and backend change together.
    std::erase_if(m_voices, [&](const Voice& voice) {
        const bool stop = voice.sourceId == id && (includeOneShots || !voice.voice.oneShot);
        if (stop) {
            m_backend->Stop(voice.voice.id);
        }
        return stop;
    });
}

void AudioSystem::Refresh(const AudioSource& source) {
    for (Voice& voice : m_voices) {
        if (voice.sourceId == source.GetInstanceID()) {
            // Recomputed from the kept scale, so a one-shot holds its ratio to the source's
            // volume.
            voice.voice.volume = source.volume() * voice.volumeScale;
            voice.voice.muted = source.mute();
            m_backend->SetVolume(voice.voice.id, Audible(voice));
        }
    }
}

bool AudioSystem::IsPlaying(const AudioSource& source) const {
    return std::any_of(m_voices.begin(), m_voices.end(),
                       [&](const Voice& voice) { return voice.sourceId == source.GetInstanceID(); });
}

void AudioSystem::SetPaused(bool paused) {
    if (paused != m_paused) {
        m_paused = paused;
        m_backend->SetPaused(paused);
    }
}

void AudioSystem::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    for (const Voice& voice : m_voices) {
        m_backend->SetVolume(voice.voice.id, Audible(voice));
    }
}

void AudioSystem::Advance(double seconds) {
    // While paused no time is added, so each voice resumes with the time it had left.
    if (m_paused || seconds <= 0.0) {
        return;
    }
    std::erase_if(m_voices, [&](Voice& voice) {
        voice.elapsed += seconds;
        // Loops never end here, only through StopSource or a change of backend's clean-up of other
        // voices leaves them be. A 0.5 second one-shot at 0.25 seconds a frame ends on the second
        // call.
        if (voice.voice.loop || voice.elapsed < voice.length) {
            return false;
        }
        m_backend->Stop(voice.voice.id);
        return true;
    });
}
