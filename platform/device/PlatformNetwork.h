#pragma once
// The installed network reachability, for code that uses only this service; platform/Platform.h installs them all.

#include "platform/device/INetworkReachability.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<INetworkReachability> Network();
void SetNetwork(std::shared_ptr<INetworkReachability> service);
}  // namespace Platform
