#pragma once
// The first scene of the build list: the settings cache and the boot loader with its loading canvas.

namespace Startup {
inline constexpr const char* kSceneName = "Startup";

void Build();
}  // namespace Startup
