#pragma once
// The installed store review prompt, for code that uses only this service; platform/Platform.h installs them all.

#include "platform/review/IReview.h"

#include <memory>

namespace Platform {
// Before anything is installed, and after Shutdown, a scripted stand-in. Any thread.
std::shared_ptr<IReview> Review();
void SetReview(std::shared_ptr<IReview> service);
}  // namespace Platform
