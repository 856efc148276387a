#pragma once
// The app's interface that outlives the menu scene: the home panel with its minigame list, the loading panels,
// the notices, and the forced-update and no-internet popups, under the HomeUIController.

class HomeUIController;

namespace HomeInterface {
inline constexpr const char* kRootName = "HomeInterface";
// The settings popup's canvas: above the in-game canvas (10), below the loading panels (20).
inline constexpr int kSettingsSortingOrder = 15;

// Builds the interface and marks it to survive scene loads.
HomeUIController& Build();
}  // namespace HomeInterface
