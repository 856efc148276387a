#pragma once
// Copies the fetched remote values into the preference keys, each in its stored encoding, skipping values that do
// not fit their key (wrong type, a fraction or more than 64 bits for a whole number, a duration outside 0 to a week
// once narrowed, an over-long text).

#include <optional>
#include <string>
#include <vector>

class IRemoteConfig;

class RemoteConfigCopy {
public:
    // The gate: a fetched set without this key copies nothing.
    static constexpr const char* kGateKey = "on_off_ads";
    // Texts are ad unit identifiers and a version; anything longer is not one.
    static constexpr size_t kMaximumTextLength = 256;

    struct Result {
        bool copied = false;               // the set held the gate key, so the table was copied
        std::optional<bool> rate;          // the fetched rating switch, when it was valid
        std::vector<std::string> skipped;  // remote keys left unchanged, each with the reason
    };

    // The remote keys in the order they are copied.
    static std::vector<std::string> RemoteKeys();
    static Result Apply(const IRemoteConfig& config);

    // The service's own readings, or none when the value does not fit.
    static std::optional<bool> ReadTruth(const std::string& text);
    // A whole number of at most 64 bits, narrowed to its low 32 bits as the store keeps it.
    static std::optional<int32_t> ReadWhole(const std::string& text);
};
