#include "engine/window/MixerLibrary.h"

#include <dlfcn.h>

namespace {
// False, with what the loader said in `error`, when the library has no such function.
template <typename Function>
bool Resolve(void* library, const char* symbol, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(::dlsym(library, symbol));
    if (!function) {
        const char* reason = ::dlerror();
        error = reason ? reason : std::string(symbol) + " is missing";
    }
    return function != nullptr;
}
}  // namespace

std::unique_ptr<const MixerLibrary> MixerLibrary::Load(const std::string& name, std::string& error) {
    // Local: the decoders and sound servers it brings stay out of the lookups of every library loaded after it.
    // Now: every symbol is bound here, on the loading thread, not lazily on the first sound. The library is never
    // closed: its worker threads and exit handlers may outlive the backend.
    void* library = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = ::dlerror();
        error = reason ? reason : name + " cannot be loaded";
        return nullptr;
    }
    auto mixer = std::unique_ptr<MixerLibrary>(new MixerLibrary());
    const bool resolved = Resolve(library, "Mix_OpenAudio", mixer->OpenAudio, error) &&
                          Resolve(library, "Mix_CloseAudio", mixer->CloseAudio, error) &&
                          Resolve(library, "Mix_AllocateChannels", mixer->AllocateChannels, error) &&
                          Resolve(library, "Mix_LoadWAV_RW", mixer->LoadWAV_RW, error) &&
                          Resolve(library, "Mix_FreeChunk", mixer->FreeChunk, error) &&
                          Resolve(library, "Mix_PlayChannelTimed", mixer->PlayChannelTimed, error) &&
                          Resolve(library, "Mix_HaltChannel", mixer->HaltChannel, error) &&
                          Resolve(library, "Mix_Playing", mixer->Playing, error) &&
                          Resolve(library, "Mix_Volume", mixer->Volume, error) &&
                          Resolve(library, "Mix_Pause", mixer->Pause, error) &&
                          Resolve(library, "Mix_Resume", mixer->Resume, error);
    if (!resolved) {
        return nullptr;
    }
    return mixer;
}
