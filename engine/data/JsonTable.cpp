#include "engine/data/JsonTable.h"

#include "engine/data/DataAssetError.h"
#include "engine/data/RegularFile.h"

#include <fmt/format.h>

namespace {

// Data tables are hand-written catalogues; anything this large is not one.
constexpr size_t kMaximumTableBytes = 16u << 20;

struct TextPosition {
    size_t line = 1;
    size_t column = 1;
};

// nlohmann reports the byte just past the fault (1-based), so the fault is at offset byte - 1.
TextPosition PositionOf(std::string_view text, size_t byte) {
    TextPosition position;
    const size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    for (size_t i = 0; i < end; ++i) {
        if (text[i] == '\n') {
            ++position.line;
            position.column = 1;
        } else {
            ++position.column;
        }
    }
    return position;
}

// The part of nlohmann's message after its own "parse error at line L, column C: " prefix.
std::string ParseReason(const std::string& what) {
    const size_t column = what.find("column");
    const size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// nlohmann's message without its "[json.exception.out_of_range.406] " tag.
std::string Untagged(const std::string& what) {
    const size_t tag = what.rfind("] ", what.find(' '));
    return what.starts_with("[json.exception.") && tag != std::string::npos ? what.substr(tag + 2) : what;
}

}  // namespace

JsonTable JsonTable::Load(const std::filesystem::path& path) { return Load(path, path.generic_string()); }

JsonTable JsonTable::Load(const std::filesystem::path& path, const std::string& displayName) {
    const RegularFileText file = RegularFile::Read(path, kMaximumTableBytes);
    if (!file.text) {
        throw DataAssetError(displayName, "", file.error);
    }
    return Parse(*file.text, displayName);
}

JsonTable JsonTable::Parse(std::string_view text, const std::string& displayName) {
    auto document = std::make_shared<nlohmann::json>();
    try {
        *document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        const TextPosition at = PositionOf(text, error.byte);
        throw DataAssetError(
            displayName, "",
            fmt::format("malformed JSON at line {}, column {}: {}", at.line, at.column, ParseReason(error.what())));
    } catch (const nlohmann::json::exception& error) {
        // Valid syntax the library cannot hold, such as a number beyond a double's range.
        throw DataAssetError(displayName, "", fmt::format("unusable JSON: {}", Untagged(error.what())));
    }
    const nlohmann::json& root = *document;
    return JsonTable{JsonEntry{std::move(document), root, std::make_shared<const std::string>(displayName), ""}};
}
