#pragma once
// The settings popup of a minigame scene on the in-game canvas, opened by the settings side button.

class SettingPopup;

namespace SettingsPopup {

// Builds the popup (hidden, its controls showing the cached settings) and the side button that opens it.
SettingPopup* Build();
// For a scene started without the app's start-up: loads the stored settings into the cache when no one has.
void UseStoredSettings();
// Opens the scene's settings popup (for pictures of it).
void OpenInScene();

}  // namespace SettingsPopup
