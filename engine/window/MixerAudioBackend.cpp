#include "engine/window/MixerAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/window/StderrSilencer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace {
constexpr int kChannels = 32;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open() {
    bool opened = false;
    {
        // The sound libraries report each driver they try on stderr; what matters is logged below.
        const StderrSilencer quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024) == 0;
    }
    if (!opened) {
        Debug::LogWarning(fmt::format("No sound device, playing silently: {}", SDL_GetError()));
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend());
    backend->m_channelVoice.assign(kChannels, 0);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : m_chunks) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    const std::string path = clip.path().string();
    if (const auto found = m_chunks.find(path); found != m_chunks.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk && !path.empty()) {
        Debug::LogWarning(fmt::format("Sound {} cannot be decoded: {}", path, Mix_GetError()));
    }
    m_chunks.emplace(path, chunk);
    return chunk;
}

void MixerAudioBackend::Start(const AudioVoice& voice) {
    Mix_Chunk* chunk = voice.clip ? ChunkFor(*voice.clip) : nullptr;
    if (!chunk) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(m_channelVoice.size())) {
        return;  // every channel busy: the sound is dropped
    }
    m_channelVoice[static_cast<size_t>(channel)] = voice.id;
    Mix_Volume(channel, MixerVolume(voice.muted ? 0.0f : voice.volume));
    if (m_paused) {
        Mix_Pause(channel);
    }
}

void MixerAudioBackend::Stop(uint64_t voiceId) {
    for (size_t channel = 0; channel < m_channelVoice.size(); ++channel) {
        if (m_channelVoice[channel] == voiceId) {
            m_channelVoice[channel] = 0;
            Mix_HaltChannel(static_cast<int>(channel));
        }
    }
}

void MixerAudioBackend::SetVolume(uint64_t voiceId, float volume) {
    for (size_t channel = 0; channel < m_channelVoice.size(); ++channel) {
        if (m_channelVoice[channel] == voiceId) {
            Mix_Volume(static_cast<int>(channel), MixerVolume(volume));
        }
    }
}

void MixerAudioBackend::SetPaused(bool paused) {
    m_paused = paused;
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
}
