/*
 * Adds the settings cache to an object and gives it a minigame registry, which is empty when the
 * default one fails to load.
 */
#include "scenes/prefabs/SettingsCache.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataAssetError.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/SO_MiniGameData.h"

#include <memory>

namespace SettingsCache {

namespace {
// Never returns null: a DataAssetError is logged and replaced by an empty registry, while other
// exceptions still reach the caller.
std::shared_ptr<const SO_MiniGameData> LoadMiniGames() {
    try {
        return SO_MiniGameData::LoadDefault();
    } catch (const DataAssetError& error) {
        Debug::LogError(error.what());
        return std::make_shared<const SO_MiniGameData>();
    }
}
}  // namespace

DataController& Add(GameObject& holder) {
    auto* cache = holder.AddComponent<DataController>();
    cache->m_minigames = LoadMiniGames();
    return *cache;
}

}  // namespace SettingsCache
