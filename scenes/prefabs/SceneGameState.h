#pragma once
// The scene's one game-state service, for every prefab that needs it: found (inactive included) or made once,
// with the game's default catalogues (skins, wings, pets, rarities) wherever the scene set none.

#include "game/Eggs/EggsData.h"

#include <vector>

class VezezIvuDido_DataController;

namespace SceneGameState {
inline constexpr const char* kObjectName = "Game State";

// The scene's game-state service; the first caller of a scene without one makes it. A catalogue whose table is
// broken stays unset (its error logged): the features that read it show nothing and the rest of the scene runs.
VezezIvuDido_DataController& Get();

// Every map's eggs for the state's pets, by map index; none (the error logged) when either table is broken.
std::vector<EggsData> MapEggs();
}  // namespace SceneGameState
