#pragma once
// The installed remote configuration, for code that uses only this service; platform/Platform.h installs them all.

#include "platform/remoteconfig/IRemoteConfig.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<IRemoteConfig> RemoteConfig();
void SetRemoteConfig(std::shared_ptr<IRemoteConfig> service);
}  // namespace Platform
