/*
 * Records each started sound in a bounded history and tracks separately which voices are still
 * sounding and how loud. Start feeds both; Stop and SetVolume touch only the sounding voices.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>

void RecordingAudioBackend::Start(const AudioVoice& voice) {
    m_played.push_back({voice.clip ? voice.clip->name() : std::string(), voice.source, voice.volume, voice.muted,
                        voice.loop, voice.oneShot});
    if (m_played.size() > kHistoryLimit) {
        m_played.pop_front();
    }
    ++m_total;
    // A voice started again under its id replaces its entry here but adds another to the history.
    m_sounding[voice.id] = voice.muted ? 0.0f : voice.volume;
}

void RecordingAudioBackend::Stop(uint64_t voiceId) { m_sounding.erase(voiceId); }

void RecordingAudioBackend::SetVolume(uint64_t voiceId, float volume) {
    // An id that is not sounding is ignored; indexing the map would bring it back as a voice.
    if (const auto found = m_sounding.find(voiceId); found != m_sounding.end()) {
        found->second = volume;
    }
}

// Counts within the kept history only, not over totalPlayed.
int RecordingAudioBackend::CountOf(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(m_played.begin(), m_played.end(), [&](const PlayedSound& sound) { return sound.clip == clip; }));
}

// Sounding voices and the pause state stay, as they describe the present and not the past.
void RecordingAudioBackend::Clear() {
    m_played.clear();
    m_total = 0;
}
