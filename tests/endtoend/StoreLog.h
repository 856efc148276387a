#pragma once
// The lines the self-playing driver prints for each change of the preferences store, and the
// checker that holds a store, reopened after a crash, to every change those lines reported stored.

#include "engine/prefs/PreferencesStore.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StoreLog {
public:
    struct Entry {
        bool stored = false;
        PreferencesChange::Kind kind = PreferencesChange::Kind::Set;
        std::string type;
        std::string key;
        std::string value;
    };

    // "prefs <writing|stored> <set|delete|clear> <type> <key> <value>", each field percent-encoded
    // ("~" for an empty one), so any key or value fits on one line.
    static std::string Line(const PreferencesChange& change);
    // Nullopt for any other line (the game's own output, a line cut short by the kill).
    static std::optional<Entry> Parse(std::string_view line);

    void Add(const Entry& entry);
    // Empty when the store holds every change reported stored (or a change written after it
    // whose report the crash cut off); else what is missing. Then takes what the store holds as
    // the starting point for the next run.
    std::vector<std::string> Check(const PreferencesStore& store);
    size_t storedCount() const { return m_storedCount; }

private:
    struct Value {
        bool present = false;
        std::string type;
        std::string value;
    };
    struct KeyState {
        Value confirmed;
        std::vector<Value> pending;  // written after the last confirmed one, not reported stored
    };

    static bool Holds(const PreferencesStore& store, const std::string& key, const Value& value);
    static std::string Describe(const Value& value);
    void Apply(const std::string& key, const Entry& entry);

    std::map<std::string, KeyState> m_keys;
    size_t m_storedCount = 0;
};
