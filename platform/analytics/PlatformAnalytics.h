#pragma once
// The installed analytics service, for code that uses only this service; platform/Platform.h installs them all.

#include "platform/analytics/IAnalytics.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<IAnalytics> Analytics();
void SetAnalytics(std::shared_ptr<IAnalytics> service);
}  // namespace Platform
