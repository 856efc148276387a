/*
 * Seeds a preferences store in a temporary folder, opens one minigame scene through the
 * command-line path, then reads the store again to see whose keys the run wrote. PlayerPrefs has
 * one binding for the whole process, so seeding, running and checking take turns, each unbinding
 * before the next binds the same folder.
 */
#include "app/src/AppEnvironment.h"
#include "app/src/AppOptions.h"
#include "app/src/HeadlessRun.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "platform/Platform.h"
#include "scenes/BuildList.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SceneByNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        IdleGameBase_PrefData::m_currentMinigame = 0;
    }
    void TearDown() override {
        PlayerPrefs::Bind(nullptr);
        Debug::SetEcho(true);
    }
    // The store of the data folder, bound for reading or seeding; unbound again before the next run.
    void OpenStore() {
        AppOptions options;
        options.dataDir = folder.path().string();
        m_environment = SetUpEnvironment(options);
    }
    void CloseStore() {
        PlayerPrefs::Bind(nullptr);
        m_environment = {};
    }
    // A headless run as the executable makes it, from its command line.
    void Run(const std::vector<std::string>& arguments) {
        OptionContext context;
        for (const SceneDefinition& scene : BuildList::Scenes()) {
            context.scenes.push_back(scene.name);
        }
        const ParsedOptions parsed = ParseOptions(arguments, context);
        ASSERT_FALSE(parsed.exitCode) << parsed.output;
        // Lives until Run returns, so it outlasts the run, the platform shutdown and the unbinding
        // below.
        const AppEnvironment environment = SetUpEnvironment(parsed.options);
        Platform::InstallDesktop({});
        RunHeadless(parsed.options);
        Platform::Shutdown();
        PlayerPrefs::Bind(nullptr);
    }

    TempFolder folder;
    AppEnvironment m_environment;
};

TEST_F(SceneByNameTest, AMinigameSceneOpenedByNameKeepsToItsOwnKeys) {
    struct Case {
        const char* scene;
        int minigame;
    };
    // SetUp leaves the current minigame at 0, so with Slide first the run has to switch to 1 to
    // pass.
    const Case cases[] = {{"Slide", 1}, {"FlyToSpace", 2}, {"ClimbAndJump", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // An empty folder for each case; otherwise Slide's marker would still be there when
        // FlyToSpace is checked.
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directories(folder.path());
        // A player on the climb's second map.
        OpenStore();
        PlayerPrefs::SetInt("map_1_0", 1);
        PlayerPrefs::SetInt("current_map_0", 1);
        CloseStore();

        Run({"--headless", "--seconds", "2", "--scene", c.scene, "--data-dir", folder.path().string()});

        OpenStore();
        // The default of -1 tells a lost key from a stored map 0.
        EXPECT_EQ(PlayerPrefs::GetInt("current_map_0", -1), 1);
        for (int minigame = 0; minigame < 3; ++minigame) {
            // The offline-bonus marker is written by the running minigame's state at its creation.
            EXPECT_EQ(PlayerPrefs::HasKey(IdleGameBase_PrefData::Key("user_last_time", minigame)),
                      minigame == c.minigame)
                << minigame;
        }
        CloseStore();
    }
}

}  // namespace
