#pragma once
// A sound asset: a named WAV file from assets/audio, or a silent stand-in of a given length.

#include <filesystem>
#include <string>
#include <string_view>

class AudioClip {
public:
    // Loads assets/audio/<name>.wav once per run ("fall impact" reads fall_impact.wav).
    // Returns null, with a logged error, when the file is missing or is not a PCM WAV file.
    // The clip lives for the whole run, so its address is a stable key.
    static const AudioClip* Load(std::string_view name);
    // A clip with no file behind it (tests and synthesised content); a new one on every call.
    static const AudioClip* Create(std::string name, float lengthSeconds, int frequency = 22050);

    // The file name a clip name maps to: lower case, blanks as underscores, ".wav" appended.
    static std::string FileNameFor(std::string_view name);

    const std::string& name() const { return m_name; }
    // Seconds of sound.
    float length() const { return m_length; }
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    int samples() const { return m_samples; }
    // The WAV file, empty for clips made with Create.
    const std::filesystem::path& path() const { return m_path; }

private:
    AudioClip(std::string name, std::filesystem::path path, int frequency, int channels, int samples);

    std::string m_name;
    std::filesystem::path m_path;
    int m_frequency = 0;
    int m_channels = 1;
    int m_samples = 0;
    float m_length = 0.0f;
};
