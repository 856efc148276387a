#pragma once
// The installed install-attribution service, for code that uses only this service; platform/Platform.h installs them
// all.

#include "platform/attribution/IAttribution.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<IAttribution> Attribution();
void SetAttribution(std::shared_ptr<IAttribution> service);
}  // namespace Platform
