#pragma once
// The first scene of the build list: the start-up driver with its loading canvas and the app-wide objects that
// outlive it (settings cache, game manager, remote configuration, rating prompt, the ad seam).

namespace Startup {
inline constexpr const char* kSceneName = "Startup";
inline constexpr const char* kRootName = "Startup";

void Build();
}  // namespace Startup
