#pragma once
// Voices heard through SDL_mixer: one mixer channel per voice, clips decoded once.

#include "engine/audio/IAudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

class MixerAudioBackend final : public IAudioBackend {
public:
    // Null, with a logged warning, when there is no sound device.
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    void Start(const AudioVoice& voice) override;
    void Stop(uint64_t voiceId) override;
    void SetVolume(uint64_t voiceId, float volume) override;
    void SetPaused(bool paused) override;

private:
    MixerAudioBackend() = default;
    Mix_Chunk* ChunkFor(const AudioClip& clip);

    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    std::vector<uint64_t> m_channelVoice;  // the voice each channel plays, 0 for none
    bool m_paused = false;
};
