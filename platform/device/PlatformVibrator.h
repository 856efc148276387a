#pragma once
// The installed vibrator, for code that uses only this service; platform/Platform.h installs them all.

#include "platform/device/IVibrator.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<IVibrator> Vibrator();
void SetVibrator(std::shared_ptr<IVibrator> service);
}  // namespace Platform
