#pragma once
// Plays clips on an object: a main clip (Play, loop, Stop) and overlapping one-shots.

#include "engine/core/Component.h"

class AudioClip;

class AudioSource : public Component {
public:
    const AudioClip* clip() const { return m_clip; }
    // Takes effect on the next Play.
    void SetClip(const AudioClip* clip) { m_clip = clip; }
    float volume() const { return m_volume; }
    // Clamped to [0, 1]; changes what is playing at once.
    void SetVolume(float volume);
    bool mute() const { return m_mute; }
    // A muted source keeps playing silently, so unmuting a loop brings it back where it is.
    void SetMute(bool mute);
    bool loop() const { return m_loop; }
    // Takes effect on the next Play.
    void SetLoop(bool loop) { m_loop = loop; }
    bool playOnAwake() const { return m_playOnAwake; }
    void SetPlayOnAwake(bool play) { m_playOnAwake = play; }

    // Starts the clip from the beginning, replacing the main clip; one-shots go on. No clip: nothing.
    void Play();
    // Plays a clip once on top of whatever this source plays; volume is scaled by volumeScale.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot.
    void Stop();
    // True while the main clip or a one-shot is sounding.
    bool isPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    const AudioClip* m_clip = nullptr;
    float m_volume = 1.0f;
    bool m_mute = false;
    bool m_loop = false;
    bool m_playOnAwake = false;
};
