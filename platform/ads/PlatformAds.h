#pragma once
// The installed ad network, for code that uses only this service; platform/Platform.h installs them all.

#include "platform/ads/IAdNetwork.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<IAdNetwork> Ads();
void SetAds(std::shared_ptr<IAdNetwork> service);
}  // namespace Platform
