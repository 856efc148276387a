/*
 * Turns clip names into clip objects that stay at one address for the whole run. Load maps the
 * name to a file, looks in the store and reads only the WAV header on a miss; Create skips the
 * file and works out a sample count from a length. The store owns the clips of both and callers
 * get plain pointers.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/WavHeader.h"
#include "engine/core/Debug.h"
#include "engine/data/AssetPaths.h"

#include <cctype>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {
// Clips are never unloaded: their addresses serve as keys for the whole run.
// A missing file is looked for again on the next Load (and logged again).
struct ClipStore {
    std::unordered_map<std::string, std::unique_ptr<AudioClip>> loaded;
    std::vector<std::unique_ptr<AudioClip>> created;
};
ClipStore& Store() {
    static ClipStore store;
    return store;
}

// A separator or ".." in a name could lead the joined path out of the audio folder.
bool IsSafeName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}
}  // namespace

// Samples are counted per channel, so 44100 at 22050 Hz last 2 seconds whatever the channel count.
AudioClip::AudioClip(std::string name, std::filesystem::path path, int frequency, int channels, int samples)
    : m_name(std::move(name)), m_path(std::move(path)), m_frequency(frequency), m_channels(channels),
      m_samples(samples), m_length(frequency > 0 ? static_cast<float>(samples) / static_cast<float>(frequency) : 0.0f) {
}

std::string AudioClip::FileNameFor(std::string_view name) {
    std::string file;
    for (const char c : name) {
        // The cast to unsigned char matters because tolower is undefined for negative char values.
        file += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return file + ".wav";
}

const AudioClip* AudioClip::Load(std::string_view name) {
    const std::string key(name);
    if (!IsSafeName(name)) {
        Debug::LogError(fmt::format("Audio clip '{}': not a valid clip name", key));
        return nullptr;
    }
    // Keyed by file, so a test pointing the assets elsewhere gets that folder's clip.
    const std::filesystem::path path = AssetPaths::File("audio/" + FileNameFor(name));
    ClipStore& store = Store();
    // "Door Slam" and "door_slam" share a file and so a clip, which keeps the name it was first
    // loaded with.
    if (const auto found = store.loaded.find(path.string()); found != store.loaded.end()) {
        return found->second.get();
    }
    std::string error;
    const std::optional<WavHeader> header = WavHeader::Read(path, error);
    if (!header) {
        Debug::LogError(fmt::format("Audio clip '{}' ({}): {}", key, path.string(), error));
        return nullptr;
    }
    // The constructor is private, which rules out make_unique.
    auto clip =
        std::unique_ptr<AudioClip>(new AudioClip(key, path, header->frequency, header->channels, header->frames));
    const AudioClip* raw = clip.get();
    store.loaded.emplace(path.string(), std::move(clip));
    return raw;
}

const AudioClip* AudioClip::Create(std::string name, float lengthSeconds, int frequency) {
    const int safeFrequency = frequency > 0 ? frequency : 22050;
    // Rounds down to whole samples: 0.5 seconds at 22050 Hz give 11025. The clip's length is then
    // derived from that count and may fall slightly short of lengthSeconds.
    const int samples = lengthSeconds > 0.0f ? static_cast<int>(lengthSeconds * static_cast<float>(safeFrequency)) : 0;
    auto clip = std::unique_ptr<AudioClip>(new AudioClip(std::move(name), {}, safeFrequency, 1, samples));
    const AudioClip* raw = clip.get();
    Store().created.push_back(std::move(clip));
    return raw;
}
