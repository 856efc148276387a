#pragma once
// The settings popup: the app's one on the home interface, and a minigame scene's settings side button that opens
// it (or, in a scene started on its own, a popup of the scene's own on the in-game canvas).

class SettingPopup;
class Transform;

namespace SettingsPopup {
// The side button's picture.
inline constexpr const char* kGearIcon = "gear";
inline constexpr const char* kButtonName = "Settings Button";

// Builds the popup under `canvas`, hidden, its controls showing the cached settings; the way back to the menu
// shows only when built inside a minigame.
SettingPopup* BuildPopup(Transform& canvas, bool inMinigame);
// A minigame scene's settings side button, the pause button. It opens the home interface's popup when there is one
// (the scene was entered from the menu), else a popup built for this scene, which it returns.
SettingPopup* Build();
// For a scene started without the app's start-up: loads the stored settings into the cache when no one has.
void UseStoredSettings();
// Opens the scene's settings popup (for pictures of it).
void OpenInScene();

}  // namespace SettingsPopup
