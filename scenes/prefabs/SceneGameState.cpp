/*
 * Hands out the scene's game state, topping up its four catalogues on every call, and loads the
 * map eggs through it, so asking for eggs can itself create the state.
 */
#include "scenes/prefabs/SceneGameState.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataAssetError.h"
#include "game/Data/VezezIvuDido_DataController.h"

#include <memory>

namespace SceneGameState {
namespace {
template <class Catalogue>
void Fill(std::shared_ptr<const Catalogue>& catalogue) {
    // A catalogue already set is kept, while one whose load failed is still null and is tried, and
    // logged, again at the next Get.
    if (catalogue) {
        return;
    }
    try {
        catalogue = Catalogue::LoadDefault();
    } catch (const DataAssetError& error) {
        Debug::LogError(error.what());
    }
}
}  // namespace

VezezIvuDido_DataController& Get() {
    auto* state = FindObjectOfType<VezezIvuDido_DataController>(true);
    if (state == nullptr) {
        state = GameObject::Create(kObjectName)->AddComponent<VezezIvuDido_DataController>();
    }
    Fill(state->m_skinData);
    Fill(state->m_wingShopData);
    Fill(state->m_petData);
    Fill(state->m_rarityData);
    return *state;
}

std::vector<EggsData> MapEggs() {
    const VezezIvuDido_DataController& state = Get();
    // Null here means the pet table failed to load, already logged by Fill.
    if (!state.m_petData) {
        return {};
    }
    try {
        return EggsData::LoadDefault(*state.m_petData);
    } catch (const DataAssetError& error) {
        Debug::LogError(error.what());
        return {};
    }
}

}  // namespace SceneGameState
