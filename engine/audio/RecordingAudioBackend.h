#pragma once
// The silent backend: remembers what played so tests and headless runs can read it.

#include "engine/audio/IAudioBackend.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

struct PlayedSound {
    std::string clip;
    std::string source;
    float volume = 1.0f;
    bool muted = false;
    bool loop = false;
    bool oneShot = false;
};

class RecordingAudioBackend final : public IAudioBackend {
public:
    // Only the latest sounds are kept, so long headless runs stay small.
    static constexpr std::size_t kHistoryLimit = 4096;

    void Start(const AudioVoice& voice) override;
    void Stop(uint64_t voiceId) override;
    void SetVolume(uint64_t voiceId, float volume) override;
    void SetPaused(bool paused) override { m_paused = paused; }

    const std::deque<PlayedSound>& played() const { return m_played; }
    // Every sound started, including those dropped from the history.
    std::size_t totalPlayed() const { return m_total; }
    int CountOf(std::string_view clip) const;
    const PlayedSound* Last() const { return m_played.empty() ? nullptr : &m_played.back(); }
    // Voices started and not yet stopped, with their current volume.
    const std::unordered_map<uint64_t, float>& sounding() const { return m_sounding; }
    bool paused() const { return m_paused; }
    void Clear();

private:
    std::deque<PlayedSound> m_played;
    std::unordered_map<uint64_t, float> m_sounding;
    std::size_t m_total = 0;
    bool m_paused = false;
};
