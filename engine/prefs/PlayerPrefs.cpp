/*
 * Forwards static preference calls to one process-wide store held by a shared pointer. Gets, sets
 * and deletes go through Store(), which puts an in-memory store in the empty slot, so they work
 * before Bind. An Action takes its own handle from the same slot.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/core/ProcessStatics.h"

#include <utility>

namespace {

// A function-local static is built on first use, so initialisers in other files can reach it in
// whatever order they run.
std::shared_ptr<PreferencesStore>& Current() {
    static std::shared_ptr<PreferencesStore> store;
    return store;
}

// Whoever bound a store keeps its own handle (the app's environment); the next run starts unbound.
const bool kBindingReset = ProcessStatics::Register([] { Current().reset(); });

}  // namespace

void PlayerPrefs::Bind(std::shared_ptr<PreferencesStore> store) { Current() = std::move(store); }

namespace {

std::shared_ptr<PreferencesStore>& CurrentOrMemory() {
    std::shared_ptr<PreferencesStore>& current = Current();
    if (!current) {
        current = PreferencesStore::OpenInMemory();
    }
    return current;
}

}  // namespace

PreferencesStore& PlayerPrefs::Store() { return *CurrentOrMemory(); }

// m_store is declared before m_action, so the store is held before the savepoint opens and let go
// only after the action has ended.
PlayerPrefs::Action::Action() : m_store(CurrentOrMemory()), m_action(*m_store) {}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) { return Store().GetInt(key, defaultValue); }

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(key, defaultValue); }

void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

bool PlayerPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void PlayerPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
