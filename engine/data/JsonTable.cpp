#include "engine/data/JsonTable.h"

#include "engine/data/DataAssetError.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace {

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

} // namespace

JsonTable JsonTable::Load(const std::filesystem::path& path) {
    return Load(path, path.generic_string());
}

JsonTable JsonTable::Load(const std::filesystem::path& path, const std::string& displayName) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw DataAssetError(displayName, "", fmt::format("cannot be read ({})", std::strerror(errno)));
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        throw DataAssetError(displayName, "", "cannot be read");
    }
    return Parse(text.str(), displayName);
}

JsonTable JsonTable::Parse(std::string_view text, const std::string& displayName) {
    auto document = std::make_shared<nlohmann::json>();
    try {
        *document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        const TextPosition at = PositionOf(text, error.byte);
        throw DataAssetError(displayName, "",
                             fmt::format("malformed JSON at line {}, column {}: {}", at.line, at.column,
                                         ParseReason(error.what())));
    }
    const nlohmann::json& root = *document;
    return JsonTable{JsonEntry{std::move(document), root, std::make_shared<const std::string>(displayName), ""}};
}
