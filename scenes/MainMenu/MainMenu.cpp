#include "scenes/MainMenu/MainMenu.h"

#include "engine/core/GameObject.h"
#include "game/UI/HomeUIController.h"
#include "scenes/MainMenu/HomeInterface.h"

namespace MainMenu {

// The interface of an earlier visit is still there; a second copy would answer beside it.
void Build() {
    GameObject::Create(kSceneName);
    if (!HomeUIController::Instance) {
        HomeInterface::Build();
    }
}

}  // namespace MainMenu
