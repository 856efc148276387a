#pragma once
// The format of a RIFF/WAVE file of PCM samples, read without loading the samples.

#include <filesystem>
#include <optional>
#include <string>

struct WavHeader {
    int frequency = 0;
    int channels = 0;
    int bitsPerSample = 0;
    int frames = 0;  // samples per channel

    // The header of a PCM WAV file; an empty result with the reason in error otherwise.
    static std::optional<WavHeader> Read(const std::filesystem::path& path, std::string& error);
};
