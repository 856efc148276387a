// The home interface's settings popup: opened by the home screen's settings button, storing its switches, without
// the way back to the menu on the home screen, and the one popup a minigame entered from the menu opens too.

#include "scenes/MainMenu/HomeInterface.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/UI/ForceUpdatePopup.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/MiniGameButton.h"
#include "game/UI/NoInternetPopup.h"
#include "game/UI/PauseButton.h"
#include "game/UI/SettingPopup.h"
#include "game/UI/UIHome.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/prefabs/SceneAudio.h"
#include "scenes/prefabs/SettingsPopup.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "services/startup/InitGame.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/PrefData.h"
#include "utilities/Data/SO_MiniGameData.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UINotify.h"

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
    void TearDown() override {
        InitGame::LoadComplete = false;
        Time::SetTimeScale(1.0f);
        MinigameSceneFixture::TearDown();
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

// One entry per minigame of the registry: a locked one only says it is coming, an open one runs the loading
// panel and enters its scene, the home panel gone and the way back offered in the settings.
TEST_F(HomeInterfaceTest, TheListHasAnEntryPerMinigameAndAnOpenOneEntersItsScene) {
    const auto& registry = DataController::Instance->m_minigames->miniGameList;
    ASSERT_EQ(home->uiHome->miniGameButtons.size(), registry.size());
    int locked = -1;
    for (size_t id = 0; id < registry.size(); ++id) {
        const MiniGameButton& entry = *home->uiHome->miniGameButtons[id];
        EXPECT_EQ(entry.gameNameText->text(), registry[id].name);
        EXPECT_EQ(entry.comingSoon->activeSelf(), registry[id].isLocked);
        if (registry[id].isLocked && locked < 0) {
            locked = static_cast<int>(id);
        }
    }
    ASSERT_GE(locked, 0);
    ASSERT_FALSE(registry[0].isLocked);

    Tap(home->uiHome->miniGameButtons[static_cast<size_t>(locked)]->buttonMiniGame);
    Step();
    bool told = false;
    for (const Ref<Text>& slot : home->uiNotify->txtNotifies) {
        told = told || (slot->gameObject().activeSelf() && slot->text() == MiniGameButton::kComingSoon);
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(SceneManager::GetActiveScene().name, BuildList::kMenuScene);

    GameObject* game = GameObject::Create("Game Manager");
    auto* manager = game->AddComponent<GameManager>();
    DontDestroyOnLoad(game);
    Tap(home->uiHome->miniGameButtons[0]->buttonMiniGame);
    Frames(300);
    EXPECT_EQ(SceneManager::GetActiveScene().name, registry[0].sceneName);
    EXPECT_EQ(manager->MiniGameIndex(), 0);
    EXPECT_FALSE(home->uiHome->gameObject().activeSelf());
    EXPECT_TRUE(popup->m_buttonHomeContainer->activeSelf());
}

// Once started, losing the network stops the game under the offline popup; the network back, it goes and the game
// runs on.
TEST_F(HomeInterfaceTest, OfflineTheGameStopsUnderTheNoInternetPopupUntilTheNetworkIsBack) {
    InitGame::LoadComplete = true;
    Step();
    const NoInternetPopup& offline = *home->noInternetPopup;
    EXPECT_FALSE(offline.isShow);
    device->SetReachability(NetworkReachability::NotReachable);
    Step();
    EXPECT_TRUE(offline.isShow);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    device->SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    Frames(40);
    EXPECT_FALSE(offline.isShow);
    EXPECT_FALSE(offline.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

// A lowest version above this app's, remotely set during start-up, stops the game under the forced update once
// start-up completes; switched off, no version is checked.
TEST_F(HomeInterfaceTest, AnOlderAppIsStoppedUnderTheForcedUpdateOnceStartUpCompletes) {
    for (const bool checked : {false, true}) {
        SCOPED_TRACE(checked);
        PrefData::app_update_on_off.Set(checked);
        PrefData::app_update_min_version.Set("999");
        InitGame::LoadComplete = true;
        Step();
        EXPECT_EQ(home->forceUpdatePopup->isShow, checked);
        EXPECT_FLOAT_EQ(Time::timeScale(), checked ? 0.0f : 1.0f);
        if (!checked) {
            // The check runs once per interface: a fresh one for the next round.
            InitGame::LoadComplete = false;
            TearDown();
            SetUp();
        }
    }
}

TEST_F(HomeInterfaceTest, TheHomeSettingsButtonOpensThePopupWhoseControlsStore) {
    auto* ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
    EXPECT_FALSE(popup->isShow);
    Tap(home->uiHome->buttonSetting);
    Step();
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(ads->mrecShows, 1);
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

    // Closed on the home screen: the rectangle ad goes and the interstitial is asked for with no minigame.
    Tap(popup->btnClose);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(ads->mrecHides, 1);
    ASSERT_EQ(ads->interstitials.size(), 1u);
    EXPECT_EQ(ads->interstitials[0].level, -1);
    EXPECT_EQ(ads->interstitials[0].placement, AdsAdapter::where::inter_setting_popup);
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
