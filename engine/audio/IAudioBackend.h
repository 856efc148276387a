#pragma once
// Where voices are heard: the sound device in a window, a silent recorder headless.

#include "engine/audio/AudioVoice.h"

#include <cstdint>

class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual void Start(const AudioVoice& voice) = 0;
    virtual void Stop(uint64_t voiceId) = 0;
    // Volume in [0, 1] after mute and the listener volume.
    virtual void SetVolume(uint64_t voiceId, float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};
