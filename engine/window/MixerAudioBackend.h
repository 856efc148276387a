#pragma once
// Voices heard through SDL_mixer: one mixer channel per voice, clips decoded once.

#include "engine/audio/IAudioBackend.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class MixerLibrary;
struct Mix_Chunk;

class MixerAudioBackend final : public IAudioBackend {
public:
    // Null, with the reason in `error`, when there is no sound device. Safe on a thread other than the window's.
    static std::unique_ptr<MixerAudioBackend> Open(std::shared_ptr<const MixerLibrary> mixer, std::string& error);
    ~MixerAudioBackend() override;

    void Start(const AudioVoice& voice) override;
    void Stop(uint64_t voiceId) override;
    void SetVolume(uint64_t voiceId, float volume) override;
    void SetPaused(bool paused) override;

private:
    explicit MixerAudioBackend(std::shared_ptr<const MixerLibrary> mixer);
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // The first channel playing nothing, -1 when all are busy.
    int FreeChannel() const;

    const std::shared_ptr<const MixerLibrary> m_mixer;
    std::unordered_map<std::string, Mix_Chunk*> m_chunks;
    std::vector<uint64_t> m_channelVoice;  // the voice each channel plays, 0 for none
    bool m_paused = false;
};
