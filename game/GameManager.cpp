/*
 * Switches between the menu and the minigames through one coroutine that holds a scene back, lets
 * it activate and then takes the play-game panel down. Starting a minigame writes its index both
 * to the manager and to the preference data before the load begins. A scene entered by name gets
 * the same two writes without a load.
 */
#include "game/GameManager.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/UI/HomeUIController.h"
#include "services/ads/AdsAdapter.h"
#include "services/rate/PWRate.h"
#include "utilities/Data/SO_MiniGameData.h"
#include "utilities/Yielder.h"

#include <algorithm>

namespace {
constexpr float kHeldProgress = 0.9f;
constexpr float kShortestLoadSeconds = 1.0f;

void HidePlayGamePanel() {
    if (HomeUIController* home = HomeUIController::Instance.get()) {
        home->CallHidingPlayGPanel();
    }
}
}  // namespace

void GameManager::PlayMiniGame(const std::string& nameScene, int index) {
    // Tested before either index is written, so a refused start leaves the previous minigame's
    // index in place.
    if (SceneManager::BuildIndexOf(nameScene) < 0) {
        Debug::LogError("Cannot start minigame " + std::to_string(index) + ": scene '" + nameScene +
                        "' is not in the build");
        HidePlayGamePanel();
        if (HomeUIController* home = HomeUIController::Instance.get()) {
            home->ShowHomePanel();
        }
        return;
    }
    miniGameIndex = index;
    IdleGameBase_PrefData::m_currentMinigame = index;
    LoadScene(nameScene);
}

int GameManager::EnterMiniGameScene(const std::string& sceneName, const SO_MiniGameData& registry) {
    const auto& list = registry.miniGameList;
    // The position in the list is the index, so a match on the third entry gives 2; with duplicate
    // names the first wins.
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const MiniGameData& entry) { return entry.sceneName == sceneName; });
    if (found == list.end()) {
        return -1;
    }
    const int index = static_cast<int>(found - list.begin());
    if (GameManager* manager = Instance.get()) {
        manager->miniGameIndex = index;
    }
    IdleGameBase_PrefData::m_currentMinigame = index;
    return index;
}

void GameManager::BackToMenu() {
    _startGame = true;
    LoadScene(kMenuScene);
    miniGameIndex = -1;
    // A scene without a rating prompt simply offers the interstitial.
    PWRate* rate = PWRate::Instance.get();
    // A true answer from the prompt suppresses the interstitial below; the banner is requested
    // either way.
    const bool rated = rate && rate->ShowRate();
    AdsAdapter* ads = AdsAdapter::Instance.get();
    if (!ads) {
        return;
    }
    if (!rated) {
        ads->ShowInterstitial(miniGameIndex, AdsAdapter::where::inter_back_home, false, nullptr, nullptr, false);
    }
    ads->ShowBanner();
}

void GameManager::LoadScene(const std::string& sceneName) {
    StartCoroutine(LoadingScene(sceneName, HidePlayGamePanel));
}

// The name is taken by value because the coroutine outlives the caller's string.
Routine GameManager::LoadingScene(std::string sceneName, std::function<void()> onLoaded) {
    const std::shared_ptr<SceneLoadOperation> load = SceneManager::LoadSceneAsync(sceneName);
    load->SetAllowSceneActivation(false);
    co_await Yielder::Get(kShortestLoadSeconds);
    while (!load->isDone()) {
        co_await NextFrame;
        if (load->progress() >= kHeldProgress) {
            load->SetAllowSceneActivation(true);
        }
    }
    // Needed when the load is already done after the wait: the loop is then skipped and nothing
    // else has lifted the hold.
    load->SetAllowSceneActivation(true);
    if (load->failed()) {
        Debug::LogError("Scene '" + sceneName + "' could not be loaded: it is not in the build");
    }
    // Runs after a failed load too, so the panel does not stay up.
    if (onLoaded) {
        onLoaded();
    }
}
