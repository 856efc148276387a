#include "app/src/FirstScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/GameManager.h"
#include "scenes/BuildList.h"
#include "scenes/prefabs/SettingsCache.h"
#include "utilities/Data/DataController.h"

namespace {
constexpr const char* kAppObjectsName = "App";

// What the start-up scene's root leaves the scenes after it, without the start-up itself (no consent form, loading
// bar or ads): the player's settings, the registry, and the game manager that knows the running minigame.
const DataController& CreateAppObjects() {
    const World::BuildScope scope;
    GameObject* root = GameObject::Create(kAppObjectsName);
    DontDestroyOnLoad(root);
    const DataController& settings = SettingsCache::Add(*root);
    root->AddComponent<GameManager>();
    return settings;
}
}  // namespace

void LoadFirstScene(const AppOptions& options) {
    BuildList::Install();
    if (options.scene.empty()) {
        // A launch starts where the phone's does: the start-up scene, with the consent form on a first launch.
        SceneManager::LoadScene(0);
        return;
    }
    // The start-up scene makes its own.
    if (options.scene != BuildList::kStartupScene) {
        GameManager::EnterMiniGameScene(options.scene, *CreateAppObjects().m_minigames);
    }
    SceneManager::LoadScene(options.scene);
}
