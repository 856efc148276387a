#pragma once
// The installed opener of links and system pages, for code that uses only this service; platform/Platform.h installs
// them all.

#include "platform/device/ISystemOpener.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<ISystemOpener> System();
void SetSystem(std::shared_ptr<ISystemOpener> service);
}  // namespace Platform
