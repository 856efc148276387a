#pragma once
// The settings cache with the minigame registry, made the same way for every run, however its first scene opens.

class DataController;
class GameObject;

namespace SettingsCache {
// Adds the cache to `holder`, where it reads the stored settings at once. A broken registry costs the home list its
// entries, not the launch.
DataController& Add(GameObject& holder);
}  // namespace SettingsCache
