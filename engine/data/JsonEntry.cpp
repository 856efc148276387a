/*
 * Turns one value of a parsed JSON document into C++ values and reports a misfit as a
 * DataAssetError that names the file and the path to the value. By-name readers go through Field,
 * which looks the name up with Find and builds a new entry with a longer location; the matching As
 * method then checks the type and converts. Entries made from one another share the document and
 * the file name, and only the value pointer and location differ. Nothing here modifies the
 * document.
 */
#include "engine/data/JsonEntry.h"

#include "engine/data/DataAssetError.h"

#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace {

const char* KindName(const nlohmann::json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a bool";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return "a number";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    // Reached for the library's binary and discarded kinds, which JSON text does not produce as
    // values.
    default: return "an unsupported value";
    }
}

std::string Expected(const char* what, const nlohmann::json& found) {
    return fmt::format("expected {}, found {}", what, KindName(found));
}

}  // namespace

// The value must live inside the document, because only its address is kept and the shared pointer
// is what keeps that address valid. Moving the shared pointer does not move the JSON it owns.
JsonEntry::JsonEntry(std::shared_ptr<const nlohmann::json> document, const nlohmann::json& value,
                     std::shared_ptr<const std::string> file, std::string location)
    : m_document(std::move(document)), m_value(&value), m_file(std::move(file)), m_location(std::move(location)) {}

void JsonEntry::Fail(const std::string& problem) const { throw DataAssetError(*m_file, m_location, problem); }

void JsonEntry::Fail(std::string_view field, const std::string& problem) const {
    throw DataAssetError(*m_file, FieldLocation(field), problem);
}

// At the document root the location is empty, so the field stands alone: "pets", not ".pets".
// Below it the parts are joined: "pets[3]" and "price" give "pets[3].price".
std::string JsonEntry::FieldLocation(std::string_view field) const {
    return m_location.empty() ? std::string{field} : fmt::format("{}.{}", m_location, field);
}

const nlohmann::json& JsonEntry::Object() const {
    if (!m_value->is_object()) {
        Fail(Expected("an object", *m_value));
    }
    return *m_value;
}

// Throws when the entry itself is not an object, so Has and the Optional readers fail on such an
// entry too instead of reporting an absent field.
const nlohmann::json* JsonEntry::Find(std::string_view field) const {
    const nlohmann::json& object = Object();
    const auto it = object.find(field);
    if (it == object.end() || it->is_null()) {
        return nullptr;
    }
    return &*it;
}

bool JsonEntry::Has(std::string_view field) const { return Find(field) != nullptr; }

JsonEntry JsonEntry::Field(std::string_view field) const {
    const nlohmann::json* value = Find(field);
    // Fail throws, so value is not null when it is dereferenced below. The error carries the
    // field's own path, not just that of its parent.
    if (value == nullptr) {
        Fail(field, "missing");
    }
    return JsonEntry{m_document, *value, m_file, FieldLocation(field)};
}

// Accepts a whole number however it is written: 3, 3.0 and 3e0 all give 3, while 2.5 fails.
int JsonEntry::AsInt() const {
    if (!m_value->is_number()) {
        Fail(Expected("a number", *m_value));
    }
    const double number = m_value->get<double>();
    if (std::trunc(number) != number) {
        Fail(fmt::format("expected a whole number, found {}", number));
    }
    // Must come before the conversions below, since casting a double outside int's range is
    // undefined. Both limits are exact in a double: 2147483647 passes and 2147483648 fails.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Fail(fmt::format("{} is out of the range of an int", m_value->dump()));
    }
    return m_value->is_number_float() ? static_cast<int>(number) : m_value->get<int>();
}

float JsonEntry::AsFloat() const {
    if (!m_value->is_number()) {
        Fail(Expected("a number", *m_value));
    }
    const double number = m_value->get<double>();
    // Tested while still a double, because narrowing a value beyond float's range is undefined:
    // 1e39 fails here, while 0.1 is merely rounded.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(fmt::format("{} is out of the range of a float", m_value->dump()));
    }
    return static_cast<float>(number);
}

double JsonEntry::AsDouble() const {
    if (!m_value->is_number()) {
        Fail(Expected("a number", *m_value));
    }
    return m_value->get<double>();
}

std::string JsonEntry::AsString() const {
    if (!m_value->is_string()) {
        Fail(Expected("a string", *m_value));
    }
    return m_value->get<std::string>();
}

bool JsonEntry::AsBool() const {
    if (!m_value->is_boolean()) {
        Fail(Expected("a bool", *m_value));
    }
    return m_value->get<bool>();
}

std::vector<JsonEntry> JsonEntry::AsArray() const {
    if (!m_value->is_array()) {
        Fail(Expected("an array", *m_value));
    }
    std::vector<JsonEntry> entries;
    entries.reserve(m_value->size());
    for (size_t i = 0; i < m_value->size(); ++i) {
        // The index joins the location without a dot, so item 3 of "pets" becomes "pets[3]", and
        // an item of a root array is "[3]". An empty array gives an empty vector.
        entries.emplace_back(m_document, (*m_value)[i], m_file, fmt::format("{}[{}]", m_location, i));
    }
    return entries;
}

::Vector3 JsonEntry::AsVector3() const {
    // The object form reads its parts by name, so a missing y is reported at the field's path plus
    // ".y". Other keys in the object are ignored.
    if (m_value->is_object()) {
        return {Float("x"), Float("y"), Float("z")};
    }
    if (!m_value->is_array()) {
        Fail(Expected("an array of 3 numbers or an object {x, y, z}", *m_value));
    }
    // Items are checked one by one in AsFloat, so a bad second number is reported at index [1].
    const std::vector<JsonEntry> items = AsArray();
    if (items.size() != 3) {
        Fail(fmt::format("expected 3 numbers, found {}", items.size()));
    }
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

::Color JsonEntry::AsColor() const {
    if (m_value->is_string()) {
        ::Color color;
        if (!::Color::TryParseHex(m_value->get<std::string>(), color)) {
            Fail(fmt::format("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found {}", m_value->dump()));
        }
        return color;
    }
    // Strings have returned or thrown by now, so what is left must be a list of channels.
    if (!m_value->is_array()) {
        Fail(Expected("a colour (\"#RRGGBB[AA]\" or [r, g, b, a])", *m_value));
    }
    const std::vector<JsonEntry> items = AsArray();
    if (items.size() != 3 && items.size() != 4) {
        Fail(fmt::format("expected 3 or 4 colour channels, found {}", items.size()));
    }
    // Three channels mean an opaque colour: [1, 0, 0] reads as red with alpha 1.
    const float alpha = items.size() == 4 ? items[3].AsFloat() : 1.0f;
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), alpha};
}

int JsonEntry::Int(std::string_view field) const { return Field(field).AsInt(); }

float JsonEntry::Float(std::string_view field) const { return Field(field).AsFloat(); }

double JsonEntry::Double(std::string_view field) const { return Field(field).AsDouble(); }

std::string JsonEntry::String(std::string_view field) const { return Field(field).AsString(); }

bool JsonEntry::Bool(std::string_view field) const { return Field(field).AsBool(); }

::Vector3 JsonEntry::Vector3(std::string_view field) const { return Field(field).AsVector3(); }

::Color JsonEntry::Color(std::string_view field) const { return Field(field).AsColor(); }

// Checks for an object at once, so a wrong type is reported here even if the caller never reads a
// field of the child.
JsonEntry JsonEntry::Child(std::string_view field) const {
    JsonEntry child = Field(field);
    child.Object();
    return child;
}

std::vector<JsonEntry> JsonEntry::Array(std::string_view field) const { return Field(field).AsArray(); }

int JsonEntry::OptionalInt(std::string_view field, int fallback) const { return Has(field) ? Int(field) : fallback; }

float JsonEntry::OptionalFloat(std::string_view field, float fallback) const {
    return Has(field) ? Float(field) : fallback;
}

std::string JsonEntry::OptionalString(std::string_view field, std::string_view fallback) const {
    return Has(field) ? String(field) : std::string{fallback};
}

bool JsonEntry::OptionalBool(std::string_view field, bool fallback) const {
    return Has(field) ? Bool(field) : fallback;
}
