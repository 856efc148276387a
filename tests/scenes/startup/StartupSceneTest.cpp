/*
 * Loads scene 0 of the installed build list and runs the clock until the boot loader has handed
 * over to the menu.
 */
#include "scenes/BuildList.h"

#include "engine/core/SceneManager.h"
#include "tests/support/EngineFixture.h"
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
    // The hand-over must fall between 3.5 s and 4.1 s after the first step.
    engine().RunFor(3.5);
    EXPECT_EQ(SceneManager::GetActiveScene().name, BuildList::kStartupScene);
    engine().RunFor(0.6);
    EXPECT_EQ(SceneManager::GetActiveScene().name, BuildList::kMenuScene);
    // The loader outlives the startup scene it came from.
    EXPECT_TRUE(boot);
    EXPECT_TRUE(boot->LoadComplete);
    EXPECT_FALSE(boot->loadingCanvas->activeSelf());
}

}  // namespace
