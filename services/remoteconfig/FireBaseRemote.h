#pragma once
// Brings up the analytics and remote-configuration service; its readiness flag gates analytics events and the fetch.

#include "engine/core/Component.h"

class FireBaseRemote : public Component {
public:
    static constexpr const char* kDependencyError = "Could not resolve all Firebase dependencies: ";

    // The service's dependencies are available; set once, never cleared.
    static inline bool initialized = false;

    // Checks at once when online, otherwise as soon as the network is reachable.
    void Awake() override;
    // Starts the dependency check unless this launch has already started one (a failed check is not retried).
    void InitFirebase();

    // Back to launch state, for a new run in the same process.
    static void ResetLaunchState();

private:
    Routine IEWaitInternet();

    static inline bool s_checkStarted = false;
};
