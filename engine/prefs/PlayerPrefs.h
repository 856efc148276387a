#pragma once
// The static preferences facade the game calls, bound to one current store (in memory until bound).
// Main thread only.

#include "engine/prefs/PreferencesStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class PlayerPrefs {
public:
    // Makes store the current one; nullptr goes back to a fresh in-memory store.
    static void Bind(std::shared_ptr<PreferencesStore> store);
    static PreferencesStore& Store();

    // One player action on the current store (see PreferencesStore::Action); keeps that store alive
    // while it is open, even if another is bound meanwhile.
    class Action {
    public:
        Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        std::shared_ptr<PreferencesStore> m_store;
        PreferencesStore::Action m_action;
    };

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Nothing to do: every set is already written through.
    static void Save() {}
};
