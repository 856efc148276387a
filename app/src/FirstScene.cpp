#include "app/src/FirstScene.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataAssetError.h"
#include "game/GameManager.h"
#include "scenes/BuildList.h"
#include "utilities/Data/SO_MiniGameData.h"

void LoadFirstScene(const AppOptions& options) {
    BuildList::Install();
    if (options.scene.empty()) {
        // A launch starts where the phone's does: the start-up scene, with the consent form on a first launch.
        SceneManager::LoadScene(0);
        return;
    }
    try {
        GameManager::EnterMiniGameScene(options.scene, *SO_MiniGameData::LoadDefault());
    } catch (const DataAssetError& error) {
        // Without the registry the scene still opens, on the keys of whichever minigame they default to.
        Debug::LogError(error.what());
    }
    SceneManager::LoadScene(options.scene);
}
