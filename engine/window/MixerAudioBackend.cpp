#include "engine/window/MixerAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/window/MixerLibrary.h"
#include "engine/window/StderrSilencer.h"

#include <SDL.h>

#include <algorithm>

namespace {
constexpr int kChannels = 32;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }
}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::shared_ptr<const MixerLibrary> mixer,
                                                           std::string& error) {
    {
        // The sound libraries report each driver they try on stderr; the caller logs what matters.
        const StderrSilencer quiet;
        const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!started || mixer->OpenAudio(22050, AUDIO_S16SYS, 2, 1024) != 0) {
            // SDL keeps its error per thread: read on the thread that failed, before closing clears it.
            error = SDL_GetError();
            if (started) {
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            }
            return nullptr;
        }
    }
    mixer->AllocateChannels(kChannels);
    auto backend = std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(mixer)));
    backend->m_channelVoice.assign(kChannels, 0);
    return backend;
}

MixerAudioBackend::MixerAudioBackend(std::shared_ptr<const MixerLibrary> mixer) : m_mixer(std::move(mixer)) {}

MixerAudioBackend::~MixerAudioBackend() {
    m_mixer->HaltChannel(-1);
    for (auto& [path, chunk] : m_chunks) {
        if (chunk) {
            m_mixer->FreeChunk(chunk);
        }
    }
    m_mixer->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioBackend::ChunkFor(const AudioClip& clip) {
    const std::string path = clip.path().string();
    if (const auto found = m_chunks.find(path); found != m_chunks.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = path.empty() ? nullptr : m_mixer->LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (!chunk && !path.empty()) {
        Debug::LogWarning(fmt::format("Sound {} cannot be decoded: {}", path, SDL_GetError()));
    }
    m_chunks.emplace(path, chunk);
    return chunk;
}

int MixerAudioBackend::FreeChannel() const {
    for (size_t channel = 0; channel < m_channelVoice.size(); ++channel) {
        if (!m_mixer->Playing(static_cast<int>(channel))) {
            return static_cast<int>(channel);
        }
    }
    return -1;
}

void MixerAudioBackend::Start(const AudioVoice& voice) {
    Mix_Chunk* chunk = voice.clip ? ChunkFor(*voice.clip) : nullptr;
    const int channel = chunk ? FreeChannel() : -1;
    if (channel < 0) {
        return;  // no sound, or every channel busy: the sound is dropped
    }
    // The mixer plays on its own thread: the volume is set before the sound starts, so a muted or paused voice is
    // never heard for the buffer or two that would pass before it.
    const int volume = MixerVolume(voice.muted ? 0.0f : voice.volume);
    m_mixer->Volume(channel, m_paused ? 0 : volume);
    if (m_mixer->PlayChannelTimed(channel, chunk, voice.loop ? -1 : 0, -1) != channel) {
        return;
    }
    m_channelVoice[static_cast<size_t>(channel)] = voice.id;
    if (m_paused) {
        m_mixer->Pause(channel);
        m_mixer->Volume(channel, volume);
    }
}

void MixerAudioBackend::Stop(uint64_t voiceId) {
    for (size_t channel = 0; channel < m_channelVoice.size(); ++channel) {
        if (m_channelVoice[channel] == voiceId) {
            m_channelVoice[channel] = 0;
            m_mixer->HaltChannel(static_cast<int>(channel));
        }
    }
}

void MixerAudioBackend::SetVolume(uint64_t voiceId, float volume) {
    for (size_t channel = 0; channel < m_channelVoice.size(); ++channel) {
        if (m_channelVoice[channel] == voiceId) {
            m_mixer->Volume(static_cast<int>(channel), MixerVolume(volume));
        }
    }
}

void MixerAudioBackend::SetPaused(bool paused) {
    m_paused = paused;
    paused ? m_mixer->Pause(-1) : m_mixer->Resume(-1);
}
