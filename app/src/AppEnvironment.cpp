/*
 * Prepares the process-wide state of a run in a fixed order: the data root first, then the
 * preferences store opened at a path under it and bound to PlayerPrefs, then the random seed.
 */
#include "app/src/AppEnvironment.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/prefs/DataPaths.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"

#include <chrono>

namespace {
constexpr const char* kPreferencesFile = "prefs.sqlite";
}

AppEnvironment SetUpEnvironment(const AppOptions& options) {
    AppEnvironment environment;
    if (!options.dataDir.empty()) {
        DataPaths::SetRoot(options.dataDir);
    }
    environment.preferences = PreferencesStore::Open(DataPaths::File(kPreferencesFile));
    PlayerPrefs::Bind(environment.preferences);
    // Without --seed the steady clock's tick count, cut to 32 bits, seeds the run.
    const uint32_t seed =
        options.seed.value_or(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Random::InitState(seed);
    return environment;
}
