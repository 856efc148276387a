#pragma once
// The engine's sound server: the voices every audio source started, their time, and the backend.

#include "engine/audio/IAudioBackend.h"
#include "engine/core/EngineService.h"
#include "engine/core/Event.h"

#include <memory>
#include <vector>

class AudioClip;
class AudioSource;
class RecordingAudioBackend;

class AudioSystem final : public EngineService {
public:
    AudioSystem();
    ~AudioSystem() override;

    // The running engine's audio system (made on first use).
    static AudioSystem& Get();
    // Null when no sound was ever started in the running engine (or there is none).
    static AudioSystem* Find();

    // Headless the backend is a RecordingAudioBackend; the window installs the sound device once it is up. The new
    // backend starts the loops and the sounds that began within the last quarter second over.
    void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // The recorder when that is the backend, else null.
    RecordingAudioBackend* recording() const;

    uint64_t Start(const AudioSource& source, const AudioClip& clip, float volumeScale, bool loop, bool oneShot);
    // Stops the voices of a source: only its main clip, or the one-shots too.
    void StopSource(const AudioSource& source, bool includeOneShots);
    // Applies a source's new volume or mute to what it is playing.
    void Refresh(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    int voiceCount() const { return static_cast<int>(m_voices.size()); }

    bool paused() const { return m_paused; }
    void SetPaused(bool paused);
    float volume() const { return m_volume; }
    void SetVolume(float volume);

    // Moves every voice on by real seconds and ends the ones that finished (run each frame).
    void Advance(double seconds);

private:
    struct Voice {
        AudioVoice voice;
        uint64_t sourceId = 0;
        float volumeScale = 1.0f;
        double elapsed = 0.0;
        double length = 0.0;
    };
    float Audible(const Voice& voice) const;
    void Restart(Voice& voice);

    std::unique_ptr<IAudioBackend> m_backend;
    std::vector<Voice> m_voices;
    uint64_t m_lastVoice = 0;
    ListenerToken m_hook = 0;
    float m_volume = 1.0f;
    bool m_paused = false;
};
