#include "scenes/MainMenu/MainMenu.h"

#include "engine/core/GameObject.h"
#include "game/UI/HomeUIController.h"
#include "scenes/MainMenu/HomeInterface.h"
#include "scenes/prefabs/SceneAudio.h"

namespace MainMenu {

// The interface of an earlier visit is still there; a second copy would answer beside it. The audio manager goes
// with the scene: the one of the minigame left behind went with its own.
void Build() {
    GameObject::Create(kSceneName);
    if (!HomeUIController::Instance) {
        HomeInterface::Build();
    }
    SceneAudio::Build(SceneAudio::kMenuMusic);
}

}  // namespace MainMenu
