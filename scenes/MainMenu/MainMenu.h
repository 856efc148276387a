#pragma once
// The home scene: the app's interface (built once; it outlives the scene) with the list of minigames.

namespace MainMenu {
inline constexpr const char* kSceneName = "MainMenu";

void Build();
}  // namespace MainMenu
