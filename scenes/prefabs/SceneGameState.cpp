#include "scenes/prefabs/SceneGameState.h"

#include "engine/core/GameObject.h"
#include "game/Data/VezezIvuDido_DataController.h"

namespace SceneGameState {

VezezIvuDido_DataController& Get() {
    if (auto* state = FindObjectOfType<VezezIvuDido_DataController>(true)) {
        return *state;
    }
    return *GameObject::Create(kObjectName)->AddComponent<VezezIvuDido_DataController>();
}

}  // namespace SceneGameState
