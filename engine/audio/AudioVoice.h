#pragma once
// One sound an audio source started: what a backend needs to make it heard.

#include <cstdint>
#include <string>

class AudioClip;

struct AudioVoice {
    uint64_t id = 0;
    const AudioClip* clip = nullptr;
    std::string source;   // name of the source's object, for logs and tests
    float volume = 1.0f;  // source volume times the one-shot scale, before mute and listener volume
    bool muted = false;
    bool loop = false;
    bool oneShot = false;
};
