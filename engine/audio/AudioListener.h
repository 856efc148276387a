#pragma once
// The ears of the scene: a global pause and master volume for every audio source.

class AudioListener {
public:
    // While paused no voice moves on or is heard.
    static bool pause();
    static void SetPause(bool paused);
    static float volume();
    static void SetVolume(float volume);
};
