/*
 * Holds a source's settings and turns its calls into voices of the AudioSystem, which tracks what
 * is sounding. Volume and mute changes are pushed to running voices through Refresh.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem::Get().Refresh(*this);
}

void AudioSource::SetMute(bool mute) {
    m_mute = mute;
    AudioSystem::Get().Refresh(*this);
}

void AudioSource::Play() {
    if (!m_clip || !isActiveAndEnabled()) {
        return;
    }
    AudioSystem& audio = AudioSystem::Get();
    // Leaves the one-shots alone and ends the old main voice, so a source has at most one.
    audio.StopSource(*this, false);
    audio.Start(*this, *m_clip, 1.0f, m_loop, false);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) {
        return;
    }
    AudioSystem::Get().Start(*this, *clip, std::max(0.0f, volumeScale), false, true);
}

void AudioSource::Stop() {
    // Find, unlike Get, does not create an audio system just to stop nothing.
    if (AudioSystem* audio = AudioSystem::Find()) {
        audio->StopSource(*this, true);
    }
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = AudioSystem::Find();
    return audio && audio->IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (m_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() { Stop(); }
