/*
 * Walks the start-up scene through simulated time and checks when it gives way to the menu scene,
 * what survives that change, and what a second load of the start-up scene must not repeat. Each
 * test calls Launch first, as it installs the build list before asking for scene 0, and then moves
 * time on with Run.
 */
#include "scenes/BuildList.h"

#include "engine/core/SceneManager.h"
#include "game/GameManager.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/MiniGameButton.h"
#include "game/UI/UIHome.h"
#include "tests/services/ServicesFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

namespace {

class StartupSceneTest : public ServicesFixture {
protected:
    void TearDown() override {
        // The controller pointer is static and would carry over into the next test, so it is
        // cleared here.
        HomeUIController::Instance = nullptr;
        ServicesFixture::TearDown();
    }
    void Launch() {
        BuildList::Install();
        SceneManager::LoadScene(0);
        Step();
    }
};

TEST_F(StartupSceneTest, TheStartUpDriverReachesTheHomeScreen) {
    Launch();
    const Ref<InitGame> driver = InitGame::Instance;
    ASSERT_TRUE(driver);
    EXPECT_EQ(SceneManager::GetActiveScene().name, BuildList::kStartupScene);
    // The two runs bracket the switch: still in the start-up scene at 10.5, in the menu by 10.5 +
    // 1.5 = 12.
    Run(10.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, BuildList::kStartupScene);
    Run(1.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, BuildList::kMenuScene);
    // The reference was taken before the menu loaded, so it holds only if the driver object
    // outlives its own scene.
    EXPECT_TRUE(driver);
    EXPECT_TRUE(InitGame::LoadComplete);
    EXPECT_FALSE(driver->loadingCanvas->activeSelf());
    ASSERT_TRUE(HomeUIController::Instance);
    ASSERT_TRUE(HomeUIController::Instance->uiHome);
    const UIHome& home = *HomeUIController::Instance->uiHome;
    EXPECT_TRUE(home.gameObject().activeInHierarchy());
    EXPECT_EQ(home.miniGameButtons.size(), DataController::Instance->m_minigames->miniGameList.size());
    ASSERT_TRUE(GameManager::Instance);
    EXPECT_EQ(GameManager::Instance->miniGameIndex, -1);
}

TEST_F(StartupSceneTest, TheSettingsCacheIsReadyBeforeTheMenuAndOutlivesTheLoad) {
    Launch();
    ASSERT_TRUE(DataController::Instance);
    EXPECT_TRUE(DataController::Setting_Music());  // an empty store reads the defaults
    EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), 5.0f);
    Run(12.0);
    ASSERT_EQ(SceneManager::GetActiveScene().name, BuildList::kMenuScene);
    ASSERT_TRUE(DataController::Instance);
    ASSERT_TRUE(DataController::Instance->m_minigames);
    EXPECT_FALSE(DataController::Instance->m_minigames->miniGameList.empty());
}

TEST_F(StartupSceneTest, AStartUpSceneLoadedAgainKeepsOneDriverAndOneFetch) {
    platform.remoteConfig->SetValues({{"on_off_ads", true}});
    Launch();
    Run(12.0);
    SceneManager::LoadScene(0);
    Run(1.0);
    EXPECT_EQ(FindObjectsOfType<InitGame>(true).size(), 1u);
    EXPECT_TRUE(DataController::Instance);
    // Both counters stay at 1 after two loads of scene 0: the second load neither fetches again
    // nor counts another opening.
    EXPECT_EQ(platform.remoteConfig->fetchCount(), 1);
    EXPECT_EQ(PrefData::count_open_app.Get(), 1);
}

}  // namespace
