#pragma once
// What every run sets up before the engine starts: the data folder, the preferences store, the seed.

#include "app/src/AppOptions.h"

#include <memory>

class PreferencesStore;

struct AppEnvironment {
    std::shared_ptr<PreferencesStore> preferences;
};

// Binds PlayerPrefs to the store in the data folder; a store that cannot be opened falls back
// as the store documents, so the game always starts.
AppEnvironment SetUpEnvironment(const AppOptions& options);
