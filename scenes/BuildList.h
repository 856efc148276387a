#pragma once
// The game's scenes in build order: 0 the start-up scene, 1 "MainMenu", then the minigames.

#include "engine/core/SceneManager.h"
#include "scenes/MainMenu/MainMenu.h"
#include "scenes/Startup/Startup.h"

#include <vector>

namespace BuildList {
inline constexpr const char* kStartupScene = Startup::kSceneName;
inline constexpr const char* kMenuScene = MainMenu::kSceneName;

std::vector<SceneDefinition> Scenes();
// Puts the build list into the running engine's scene manager.
void Install();
}  // namespace BuildList
