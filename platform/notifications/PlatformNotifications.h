#pragma once
// The installed local notifications, for code that uses only this service; platform/Platform.h installs them all.

#include "platform/notifications/INotifications.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<INotifications> Notifications();
void SetNotifications(std::shared_ptr<INotifications> service);
}  // namespace Platform
