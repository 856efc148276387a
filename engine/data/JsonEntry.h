#pragma once
// One value inside a loaded JSON table, with typed readers whose errors carry the full path.

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

class JsonEntry {
public:
    // Shares ownership of the document, so an entry stays valid after its table is gone.
    JsonEntry(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value,
              std::shared_ptr<const std::string> file, std::string location);

    // Required fields of an object entry: missing, null or of the wrong type throws DataAssetError.
    int Int(std::string_view field) const;
    float Float(std::string_view field) const;
    // The number as written, to double precision (Float rounds it to the nearest float).
    double Double(std::string_view field) const;
    std::string String(std::string_view field) const;
    bool Bool(std::string_view field) const;
    // [x, y, z] or {"x": .., "y": .., "z": ..}.
    ::Vector3 Vector3(std::string_view field) const;
    // "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels in [0, 1].
    ::Color Color(std::string_view field) const;
    JsonEntry Child(std::string_view field) const;
    std::vector<JsonEntry> Array(std::string_view field) const;

    // Missing or null reads the fallback; present with the wrong type still throws.
    int OptionalInt(std::string_view field, int fallback) const;
    float OptionalFloat(std::string_view field, float fallback) const;
    std::string OptionalString(std::string_view field, std::string_view fallback) const;
    bool OptionalBool(std::string_view field, bool fallback) const;

    bool Has(std::string_view field) const;

    // The entry's own value, for arrays of plain values.
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    bool AsBool() const;
    ::Vector3 AsVector3() const;
    ::Color AsColor() const;
    std::vector<JsonEntry> AsArray() const;

    // Where this entry sits, e.g. "pets[3]"; empty for the document itself.
    const std::string& Location() const { return m_location; }
    const std::string& File() const { return *m_file; }
    const nlohmann::json& Json() const { return *m_value; }

    // For checks of the caller's own ("price: must not be negative").
    [[noreturn]] void Fail(std::string_view field, const std::string& problem) const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    const nlohmann::json& Object() const;
    // The field's value, or nullptr when absent or null.
    const nlohmann::json* Find(std::string_view field) const;
    JsonEntry Field(std::string_view field) const;
    std::string FieldLocation(std::string_view field) const;

    std::shared_ptr<const nlohmann::json> m_document;
    // Points into m_document, which this entry keeps alive.
    const nlohmann::json* m_value;
    std::shared_ptr<const std::string> m_file;
    std::string m_location;
};
