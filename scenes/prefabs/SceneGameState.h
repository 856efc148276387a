#pragma once
// The scene's one game-state service, for every prefab that needs it: found (inactive included) or made once.

class VezezIvuDido_DataController;

namespace SceneGameState {
inline constexpr const char* kObjectName = "Game State";

// The scene's game-state service; the first caller of a scene without one makes it. Callers load the catalogues
// they read when the service lacks them.
VezezIvuDido_DataController& Get();
}  // namespace SceneGameState
