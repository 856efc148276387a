/*
 * Writes preference changes as lines of text, reads them back and checks a store against them.
 * Parsed entries go through Add in log order, which keeps for each key the last value reported
 * stored and the writes announced since. Check then accepts either the confirmed value or one of
 * those pending writes, because an announced write may or may not have reached the store. It also
 * settles the state, so a later Check starts from what this one found.
 */
#include "tests/endtoend/StoreLog.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {

using Kind = PreferencesChange::Kind;

// Parse splits on whitespace, so a field must contain none and must not be empty: "a b" becomes
// "a%20b" and empty text becomes "~". A literal "~" or "%" is escaped too, which keeps the two
// meanings apart.
std::string Encode(std::string_view text) {
    if (text.empty()) {
        return "~";
    }
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7f || c == '%' || c == '~') {
            out += fmt::format("%{:02X}", byte);
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<std::string> Decode(std::string_view field) {
    if (field == "~") {
        return std::string{};
    }
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '%') {
            out += field[i];
            continue;
        }
        // Both hex digits must be present: "%41" passes with size 3, while "%4" is rejected.
        if (i + 2 >= field.size()) {
            return std::nullopt;
        }
        const std::string hex{field.substr(i + 1, 2)};
        char* end = nullptr;
        const long byte = std::strtol(hex.c_str(), &end, 16);
        if (end != hex.c_str() + 2) {
            return std::nullopt;
        }
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

// The order must follow the numeric values of Kind, since Line indexes by the enum and Parse casts
// the index back.
constexpr std::string_view kKindNames[] = {"set", "delete", "clear"};

}  // namespace

std::string StoreLog::Line(const PreferencesChange& change) {
    return fmt::format("prefs {} {} {} {} {}", change.stored ? "stored" : "writing",
                       kKindNames[static_cast<int>(change.kind)], Encode(change.type), Encode(change.key),
                       Encode(change.value));
}

std::optional<StoreLog::Entry> StoreLog::Parse(std::string_view line) {
    std::istringstream in{std::string{line}};
    std::string prefix, phase, kind, type, key, value, extra;
    // Exactly six fields are accepted; a missing or surplus one rejects the line.
    if (!(in >> prefix >> phase >> kind >> type >> key >> value) || (in >> extra) || prefix != "prefs" ||
        (phase != "stored" && phase != "writing")) {
        return std::nullopt;
    }
    Entry entry;
    entry.stored = phase == "stored";
    bool known = false;
    for (int i = 0; i < 3; ++i) {
        if (kind == kKindNames[i]) {
            entry.kind = static_cast<Kind>(i);
            known = true;
        }
    }
    auto decodedType = Decode(type);
    auto decodedKey = Decode(key);
    auto decodedValue = Decode(value);
    if (!known || !decodedType || !decodedKey || !decodedValue) {
        return std::nullopt;
    }
    entry.type = std::move(*decodedType);
    entry.key = std::move(*decodedKey);
    entry.value = std::move(*decodedValue);
    return entry;
}

void StoreLog::Add(const Entry& entry) {
    if (entry.stored) {
        ++m_storedCount;
    }
    if (entry.kind != Kind::DeleteAll) {
        Apply(entry.key, entry);
        return;
    }
    // A clear reaches only keys the log has already mentioned. Apply looks up existing keys here,
    // so the map does not grow during the loop.
    for (auto& [key, state] : m_keys) {
        Apply(key, entry);
    }
}

void StoreLog::Apply(const std::string& key, const Entry& entry) {
    KeyState& state = m_keys[key];
    Value value;
    if (entry.kind == Kind::Set) {
        value = {true, entry.type, entry.value};
    }
    // An announced write only joins the candidates; the confirmed value stays until a stored entry
    // replaces it and empties the list.
    if (!entry.stored) {
        state.pending.push_back(std::move(value));
        return;
    }
    state.confirmed = std::move(value);
    state.pending.clear();
}

bool StoreLog::Holds(const PreferencesStore& store, const std::string& key, const Value& value) {
    if (!value.present) {
        return !store.HasKey(key);
    }
    // Two defaults tell a stored value from a missing one (or one of another type).
    if (value.type == "int") {
        // If 0 is expected and the key is missing, the first read passes by its default but the
        // second returns 1 and fails.
        const auto expected = static_cast<int32_t>(std::strtol(value.value.c_str(), nullptr, 10));
        return store.GetInt(key, 0) == expected && store.GetInt(key, 1) == expected;
    }
    if (value.type == "float") {
        const float expected = std::strtof(value.value.c_str(), nullptr);
        // NaN never equals itself, so a stored NaN needs its own test.
        const auto same = [expected](float actual) {
            return actual == expected || (std::isnan(actual) && std::isnan(expected));
        };
        return same(store.GetFloat(key, 0.0f)) && same(store.GetFloat(key, 1.0f));
    }
    return store.GetString(key, "a") == value.value && store.GetString(key, "b") == value.value;
}

std::string StoreLog::Describe(const Value& value) {
    return value.present ? fmt::format("{} \"{}\"", value.type, value.value) : "absent";
}

std::vector<std::string> StoreLog::Check(const PreferencesStore& store) {
    std::vector<std::string> missing;
    for (auto& [key, state] : m_keys) {
        if (Holds(store, key, state.confirmed)) {
            state.pending.clear();
            continue;
        }
        bool found = false;
        // There is no early exit: if several pending values match, the latest one becomes the
        // confirmed value.
        for (const Value& later : state.pending) {
            if (Holds(store, key, later)) {
                state.confirmed = later;
                found = true;
            }
        }
        // The confirmed value is left as it was, so the key is reported again by the next Check if
        // the store still disagrees.
        if (!found) {
            missing.push_back(fmt::format("\"{}\": reported stored as {}, not found", key, Describe(state.confirmed)));
        }
        state.pending.clear();
    }
    return missing;
}
