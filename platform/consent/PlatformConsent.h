#pragma once
// The installed consent service, for code that uses only this service; platform/Platform.h installs them all.

#include "platform/consent/IConsentService.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<IConsentService> Consent();
void SetConsent(std::shared_ptr<IConsentService> service);
}  // namespace Platform
