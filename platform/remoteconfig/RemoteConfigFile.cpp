#include "platform/remoteconfig/RemoteConfigFile.h"

#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace {
// A configuration file is small; anything larger is not one.
constexpr std::streamoff kMaximumBytes = 1 << 20;
} // namespace

FetchOutcome RemoteConfigFile::Read(const std::filesystem::path& path) {
    std::ifstream in{path, std::ios::binary};
    if (!in) {
        return fmt::format("{}: cannot open the file", path.string());
    }
    in.seekg(0, std::ios::end);
    if (in.tellg() > kMaximumBytes) {
        return fmt::format("{}: larger than {} bytes", path.string(), kMaximumBytes);
    }
    in.seekg(0);
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

FetchOutcome RemoteConfigFile::Parse(const std::string& text, const std::string& source) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return fmt::format("{}: not valid JSON ({})", source, error.what());
    }
    if (!document.is_object()) {
        return fmt::format("{}: the top level must be an object of keys", source);
    }
    RemoteValues values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_boolean() && !value.is_number() && !value.is_string()) {
            return fmt::format("{}: key \"{}\" must be a truth value, a number or a text, not {}", source, key,
                               value.type_name());
        }
        values.emplace(key, value);
    }
    return values;
}
