#pragma once
// SDL_mixer's functions the sound backend calls, loaded at run time so a window starts without the sound libraries.

#include <SDL_mixer.h>

#include <memory>
#include <string>

class MixerLibrary {
public:
    // The shared library SDL_mixer 2 installs.
    static constexpr const char* kDefaultName = "libSDL2_mixer-2.0.so.0";

    // Null, with the reason in `error`, when the library or one of its functions is missing.
    static std::unique_ptr<const MixerLibrary> Load(const std::string& name, std::string& error);

    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;

private:
    MixerLibrary() = default;
};
