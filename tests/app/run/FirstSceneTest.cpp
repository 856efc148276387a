// A scene opened by name finds what the start-up scene would have left it: the player's stored settings, the
// minigame registry and a game manager that knows the running minigame, kept across the loads that follow.

#include "app/src/FirstScene.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/GameManager.h"
#include "game/UI/SettingPopup.h"
#include "game/UI/UIHome.h"
#include "platform/Platform.h"
#include "platform/device/ScriptedDevice.h"
#include "scenes/BuildList.h"
#include "services/analytics/TrackingEvent.h"
#include "tests/support/EngineFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/PrefData.h"
#include "utilities/Data/SO_MiniGameData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr float kStoredSensitivity = 3.0f;

class FirstSceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        IdleGameBase_PrefData::m_currentMinigame = 0;
        Platform::SetVibrator(device);
        Platform::SetNetwork(device);
        // A player who turned the music off and the camera slower than it starts.
        PlayerPrefs::Bind(PreferencesStore::OpenInMemory());
        PrefData::SettingMusic = false;
        PrefData::SettingSFX = true;
        PrefData::SettingVibrate = true;
        PrefData::SettingSensitivity = kStoredSensitivity;
    }
    void TearDown() override {
        Platform::Shutdown();
        PlayerPrefs::Bind(nullptr);
        EngineFixture::TearDown();
    }
    // Opens the scene as `--scene name` does, up to its first Start.
    void Open(const std::string& name) {
        AppOptions options;
        options.scene = name;
        LoadFirstScene(options);
        Frames(2);
        ASSERT_EQ(SceneManager::GetActiveScene().name, name);
    }
    static void ExpectStoredSettings() {
        EXPECT_FALSE(DataController::Setting_Music());
        EXPECT_TRUE(DataController::Setting_SFX());
        EXPECT_TRUE(DataController::Setting_Vibrate());
        EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), kStoredSensitivity);
    }
    // The home list has an entry for each minigame of the registry.
    static void ExpectFullHomeList() {
        const UIHome* home = FindObjectOfType<UIHome>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->miniGameButtons.size(), SO_MiniGameData::LoadDefault()->miniGameList.size());
    }

    std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
};

// Sound, vibration and the camera follow what the player stored, and the game manager runs the scene's minigame.
TEST_F(FirstSceneTest, AMinigameOpenedByNameHasTheStoredSettingsAndItsNumber) {
    struct Case {
        const char* scene;
        int minigame;
    };
    const Case cases[] = {{"ClimbAndJump", 0}, {"Slide", 1}, {"FlyToSpace", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        ExpectStoredSettings();
        ASSERT_NE(GameManager::Instance, nullptr);
        EXPECT_EQ(GameManager::Instance->miniGameIndex, c.minigame);
        EXPECT_EQ(TrackingEvent::CurrentGame(), c.minigame);
        CameraSensSetter* sens = FindObjectOfType<CameraSensSetter>();
        ASSERT_NE(sens, nullptr);
        const LookAim& aim = sens->GetComponent<FollowCamera>()->GetLookAim();
        EXPECT_FLOAT_EQ(aim.HorizontalAxis.MaxSpeed, kStoredSensitivity * CameraSensSetter::kSpeedPerUnit);
        // The next case starts from a fresh run, as the executable would.
        TearDown();
        SetUp();
    }
}

// The menu opened by name lists the minigames, and starting one keeps the settings and records its number.
TEST_F(FirstSceneTest, TheMenuOpenedByNameListsTheMinigamesAndStartsThem) {
    Open(BuildList::kMenuScene);
    ExpectStoredSettings();
    ExpectFullHomeList();
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_EQ(GameManager::Instance->miniGameIndex, -1);

    GameManager::Instance->PlayMiniGame("Slide", 1);
    ASSERT_TRUE(RunUntil([] { return SceneManager::GetActiveScene().name == "Slide"; }, 5.0));
    Frames(2);
    ExpectStoredSettings();
    EXPECT_EQ(GameManager::Instance->miniGameIndex, 1);
}

// The settings popup's home button of a minigame opened by name goes back to a menu that lists the minigames, with
// the settings the player stored and no minigame running.
TEST_F(FirstSceneTest, TheHomeButtonOfAMinigameOpenedByNameGoesBackToAFullMenu) {
    Open("FlyToSpace");
    SettingPopup* popup = FindObjectOfType<SettingPopup>(true);
    ASSERT_NE(popup, nullptr);
    popup->BackHome();
    ASSERT_TRUE(RunUntil([] { return SceneManager::GetActiveScene().name == BuildList::kMenuScene; }, 10.0));
    Frames(2);
    ExpectStoredSettings();
    ExpectFullHomeList();
    ASSERT_NE(GameManager::Instance, nullptr);
    EXPECT_EQ(GameManager::Instance->miniGameIndex, -1);
}

// The start-up scene opened by name makes its own settings cache and game manager, one of each.
TEST_F(FirstSceneTest, TheStartupSceneOpenedByNameMakesItsOwnAppObjects) {
    Open(BuildList::kStartupScene);
    EXPECT_EQ(FindObjectsOfType<DataController>().size(), 1u);
    EXPECT_EQ(FindObjectsOfType<GameManager>().size(), 1u);
    ExpectStoredSettings();
}

}  // namespace
