#pragma once
// The settings popup of a minigame scene on the in-game canvas, opened by the settings side button.

class SettingPopup;

namespace SettingsPopup {

// Builds the popup (hidden, its controls showing the cached settings) and the side button that opens it.
SettingPopup* Build();

}  // namespace SettingsPopup
