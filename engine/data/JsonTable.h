#pragma once
// A JSON data table loaded from a file or text; its root is the first JsonEntry to read from.

#include "engine/data/JsonEntry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JsonTable {
public:
    // Throws DataAssetError naming displayName (the path by default) when the file cannot be
    // read or is not valid JSON (with line and column).
    static JsonTable Load(const std::filesystem::path& path);
    static JsonTable Load(const std::filesystem::path& path, const std::string& displayName);
    static JsonTable Parse(std::string_view text, const std::string& displayName);

    const JsonEntry& Root() const { return m_root; }
    // The root's array field, the usual shape of a table: {"pets": [ ... ]}.
    std::vector<JsonEntry> Array(std::string_view field) const { return m_root.Array(field); }
    JsonEntry Child(std::string_view field) const { return m_root.Child(field); }

private:
    explicit JsonTable(JsonEntry root) : m_root(std::move(root)) {}

    JsonEntry m_root;
};
