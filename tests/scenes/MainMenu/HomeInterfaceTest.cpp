// The home interface's settings popup: opened by the home screen's settings button, storing its switches, without
// the way back to the menu on the home screen, and the one popup a minigame entered from the menu opens too.

#include "scenes/MainMenu/HomeInterface.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/PauseButton.h"
#include "game/UI/SettingPopup.h"
#include "game/UI/UIHome.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/prefabs/SceneAudio.h"
#include "scenes/prefabs/SettingsPopup.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/PrefData.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>

namespace {

class HomeInterfaceTest : public MinigameSceneFixture {
protected:
    void SetUp() override {
        MinigameSceneFixture::SetUp();
        LoadScene(BuildList::kMenuScene);
        home = HomeUIController::Instance.get();
        ASSERT_NE(home, nullptr);
        popup = dynamic_cast<SettingPopup*>(home->settingPopup.get());
        ASSERT_NE(popup, nullptr);
    }
    static void Tap(const Ref<ButtonEffectLogic>& button) {
        ASSERT_TRUE(button);
        button->onClick.Invoke();
    }

    HomeUIController* home = nullptr;
    SettingPopup* popup = nullptr;
};

// The home screen plays the menu music, with every clip of the game at hand and its popups heard as they open; a
// minigame left for the menu gives the menu music back.
TEST_F(HomeInterfaceTest, TheHomeScreenPlaysTheMenuMusicAndHasEverySound) {
    ExpectEveryClip(SceneAudio::kMenuMusic);
    EXPECT_EQ(home->m_mainMenuAudio, AudioClip::Load(SceneAudio::kMenuMusic));
    Tap(home->uiHome->buttonSetting);
    Step();
    EXPECT_EQ(Played("popup"), 1);

    popup->Hide();
    home->CallLoadingPlayGame(
        0, [] { SceneManager::LoadScene(ClimbAndJump::kSceneName); }, true, true);
    Frames(240);
    ASSERT_EQ(SceneManager::GetActiveScene().name, ClimbAndJump::kSceneName);
    ExpectEveryClip(SceneAudio::kMinigameMusic);
    SceneManager::LoadScene(BuildList::kMenuScene);
    Frames(10);
    ASSERT_EQ(SceneManager::GetActiveScene().name, BuildList::kMenuScene);
    ExpectEveryClip(SceneAudio::kMenuMusic);
}

TEST_F(HomeInterfaceTest, TheHomeSettingsButtonOpensThePopupWhoseControlsStore) {
    EXPECT_FALSE(popup->isShow);
    Tap(home->uiHome->buttonSetting);
    Step();
    EXPECT_TRUE(popup->isShow);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    // No way back to the menu from the menu itself.
    ASSERT_TRUE(home->settingHomeButtonContainer);
    EXPECT_EQ(home->settingHomeButtonContainer.get(), popup->m_buttonHomeContainer.get());
    EXPECT_FALSE(popup->m_buttonHomeContainer->activeInHierarchy());

    const bool music = DataController::Setting_Music();
    const bool vibration = DataController::Setting_Vibrate();
    Tap(popup->btnMusic);
    Tap(popup->btnVibration);
    EXPECT_EQ(PrefData::SettingMusic.Get(), !music);
    EXPECT_EQ(PrefData::SettingVibrate.Get(), !vibration);
    EXPECT_EQ(popup->musicOn->activeSelf(), !music);
    EXPECT_EQ(popup->musicOff->activeSelf(), music);
    popup->sensitivitySliderBar->SetValue(1.0f);
    EXPECT_FLOAT_EQ(PrefData::SettingSensitivity.Get(), 10.0f);
}

TEST_F(HomeInterfaceTest, AMinigameEnteredFromTheMenuOpensTheSamePopupWithTheWayBack) {
    home->CallLoadingPlayGame(
        0, [] { SceneManager::LoadScene(ClimbAndJump::kSceneName); }, true, true);
    Frames(240);
    ASSERT_EQ(SceneManager::GetActiveScene().name, ClimbAndJump::kSceneName);
    ASSERT_EQ(HomeUIController::Instance.get(), home);
    EXPECT_EQ(FindObjectsOfType<SettingPopup>(true).size(), 1u);

    // The minigame's pause button opens the app's popup, the game running on behind it.
    GameObject* pause = GameObject::Find(SettingsPopup::kButtonName);
    ASSERT_NE(pause, nullptr);
    ASSERT_NE(pause->GetComponent<PauseButton>(), nullptr);
    pause->GetComponent<ButtonEffectLogic>()->onClick.Invoke();
    Step();
    EXPECT_TRUE(popup->isShow);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(popup->m_buttonHomeContainer->activeInHierarchy());
}

}  // namespace
