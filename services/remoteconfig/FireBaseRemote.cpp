/*
 * Starts the service's dependency check as soon as the network allows. Awake calls InitFirebase
 * directly when online, or else through a coroutine that waits for the network. The check's
 * callback sets the static initialized flag, which InitGame waits for before it fetches.
 */
#include "services/remoteconfig/FireBaseRemote.h"

#include "engine/core/Debug.h"
#include "engine/core/ProcessStatics.h"
#include "platform/analytics/PlatformAnalytics.h"
#include "platform/device/PlatformNetwork.h"

namespace {
bool Online() { return Platform::Network()->IsReachable(); }
// A new launch asks for the configuration again.
const bool kLaunchReset = ProcessStatics::Register(&FireBaseRemote::ResetLaunchState);
}  // namespace

void FireBaseRemote::Awake() {
    if (Online()) {
        InitFirebase();
    } else {
        StartCoroutine(IEWaitInternet());
    }
}

Routine FireBaseRemote::IEWaitInternet() {
    co_await WaitUntil(Online);
    InitFirebase();
}

void FireBaseRemote::InitFirebase() {
    if (initialized || s_checkStarted) {
        return;
    }
    // Raised before the answer arrives, so another instance waking meanwhile does not start a
    // second check.
    s_checkStarted = true;
    Platform::Analytics()->CheckAndFixDependencies([](DependencyStatus status) {
        if (status == DependencyStatus::Available) {
            initialized = true;
        } else {
            Debug::LogError(std::string(kDependencyError) + ToString(status));
        }
    });
}

void FireBaseRemote::ResetLaunchState() {
    initialized = false;
    s_checkStarted = false;
}
