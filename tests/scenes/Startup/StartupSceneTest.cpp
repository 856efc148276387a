#include "scenes/BuildList.h"

#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/F_Init.h"

#include <gtest/gtest.h>

namespace {

using StartupSceneTest = EngineFixture;

TEST_F(StartupSceneTest, TheBootLoaderReachesTheMenu) {
    BuildList::Install();
    SceneManager::LoadScene(0);
    Step();
    const Ref<F_Init> boot = FindObjectOfType<F_Init>();
    ASSERT_TRUE(boot);
    EXPECT_EQ(SceneManager::GetActiveScene().name, BuildList::kStartupScene);
    engine().RunFor(3.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, BuildList::kStartupScene);
    engine().RunFor(0.6);
    EXPECT_EQ(SceneManager::GetActiveScene().name, BuildList::kMenuScene);
    EXPECT_TRUE(boot);
    EXPECT_TRUE(boot->LoadComplete);
    EXPECT_FALSE(boot->loadingCanvas->activeSelf());
}

TEST_F(StartupSceneTest, TheSettingsCacheIsReadyBeforeTheMenuAndOutlivesTheLoad) {
    DataController::ResetCache();
    BuildList::Install();
    SceneManager::LoadScene(0);
    Step();
    ASSERT_TRUE(DataController::Instance);
    EXPECT_TRUE(DataController::Setting_Music());  // an empty store reads the defaults
    EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), 5.0f);
    engine().RunFor(4.5);
    ASSERT_EQ(SceneManager::GetActiveScene().name, BuildList::kMenuScene);
    ASSERT_TRUE(DataController::Instance);
    ASSERT_TRUE(DataController::Instance->m_minigames);
    EXPECT_FALSE(DataController::Instance->m_minigames->miniGameList.empty());
    DataController::ResetCache();
}

}  // namespace
