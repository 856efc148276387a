/*
 * Turns JSON text, read from disk or passed in directly, into a map of configuration values, or
 * into one string saying why that failed. Read loads the file and hands its text to Parse. Both
 * report failure through the string alternative of FetchOutcome, and Parse catches the JSON
 * library's exceptions to do so.
 */
#include "platform/remoteconfig/RemoteConfigFile.h"

#include "engine/data/RegularFile.h"

#include <fmt/format.h>

namespace {
// A configuration file is small; anything larger is not one.
constexpr size_t kMaximumBytes = 1 << 20;
}  // namespace

FetchOutcome RemoteConfigFile::Read(const std::filesystem::path& path) {
    const RegularFileText file = RegularFile::Read(path, kMaximumBytes);
    if (!file.text) {
        return fmt::format("{}: {}", path.string(), file.error);
    }
    return Parse(*file.text, path.string());
}

FetchOutcome RemoteConfigFile::Parse(const std::string& text, const std::string& source) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return fmt::format("{}: not valid JSON ({})", source, error.what());
    } catch (const nlohmann::json::exception& error) {
        return fmt::format("{}: unusable JSON ({})", source, error.what());
    }
    if (!document.is_object()) {
        return fmt::format("{}: the top level must be an object of keys", source);
    }
    RemoteValues values;
    for (const auto& [key, value] : document.items()) {
        // Null, arrays and nested objects are refused, and one such member rejects the whole
        // document, so a caller never gets a partial set.
        if (!value.is_boolean() && !value.is_number() && !value.is_string()) {
            return fmt::format("{}: key \"{}\" must be a truth value, a number or a text, not {}", source, key,
                               value.type_name());
        }
        values.emplace(key, value);
    }
    return values;
}
