/*
 * Checks the settings popup built from its prefab: the sensitivity slider, the three on/off
 * switches, the privacy button and the ways of opening and closing it. A control changes a
 * DataController setting, and the tests follow that change to PlayerPrefs, to the audio sources
 * and to a recorded camera callback. Closing the popup is followed to the scripted ads adapter.
 * The settings are static, so SetUp gives them known values before a popup is built.
 */
#include "game/UI/SettingPopup.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "game/GameManager.h"
#include "scenes/prefabs/SettingsPopup.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "services/consent/CMPManager.h"
#include "tests/game/states/ClimbRig.h"
#include "utilities/Data/DataController.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using where = AdsAdapter::where;

class SettingPopupTest : public ClimbFixture {
protected:
    void SetUp() override {
        ClimbFixture::SetUp();
        // A static flag that is read when a popup is made, so it has to be set before
        // SettingsPopup::Build. TearDown resets it for the tests that follow.
        CMPManager::RequireCmp = false;
        GameObject::Create("Settings")->AddComponent<DataController>();
        DataController::SetSetting_Music(true);
        DataController::SetSetting_SFX(true);
        DataController::SetSetting_Vibrate(true);
        DataController::SetSetting_Sensitivity(5.0f);
        GameObject* music = GameObject::Create("Music");
        audio->musicSource = music->AddComponent<AudioSource>();
        ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
        // The follow camera's hook into the settings: every retune it is handed.
        GameObject* camera = GameObject::Create("Camera");
        DataController::RegisterCameraSens(*camera->AddComponent<Animator>(),
                                           [this](float h, float v) { cameraSpeeds.emplace_back(h, v); });
        // Drops anything recorded while the camera was being registered, so the tests see only
        // later retunes.
        cameraSpeeds.clear();
    }
    void TearDown() override {
        ClimbFixture::TearDown();
        CMPManager::RequireCmp = false;
    }
    static void Tap(const Ref<ButtonEffectLogic>& button) { button->onClick.Invoke(); }

    ScriptedAdsAdapter* ads = nullptr;
    std::vector<std::pair<float, float>> cameraSpeeds;
};

TEST_F(SettingPopupTest, TheSliderStartsAtTheStoredSensitivityAndWritesNothingUntilMoved) {
    // Sensitivity runs from 1 to 10 and the slider from 0 to 1, so the position is (stored - 1) /
    // 9. A stored 5 gives 4 / 9.
    const std::vector<std::pair<float, float>> cases{{10.0f, 1.0f}, {1.0f, 0.0f}, {5.0f, 4.0f / 9.0f}};
    for (const auto& [stored, position] : cases) {
        DataController::SetSetting_Sensitivity(stored);
        // Setting the sensitivity above may have stored the key. With the key removed, any write
        // made by building or showing the popup would bring it back and be noticed.
        PlayerPrefs::DeleteKey("setting_sensitivity");
        cameraSpeeds.clear();
        SettingPopup* popup = SettingsPopup::Build();
        popup->Show();
        StepPhysics(5);
        EXPECT_NEAR(popup->sensitivitySliderBar->value(), position, 1e-5f) << stored;
        EXPECT_FALSE(PlayerPrefs::HasKey("setting_sensitivity")) << stored;
        EXPECT_TRUE(cameraSpeeds.empty()) << stored;
        // Removes this popup so that the next case builds a new one, which has to read the stored
        // value again.
        Destroy(&popup->gameObject());
    }
}

TEST_F(SettingPopupTest, MovingTheSliderStoresTheSensitivityAndRetunesTheCameraAtOnce) {
    SettingPopup* popup = SettingsPopup::Build();
    Slider& slider = *popup->sensitivitySliderBar;
    // What the slider hands over (its own range is 0 to 1; a stray value is clamped too).
    const std::vector<std::pair<float, float>> cases{{1.0f, 10.0f}, {0.0f, 1.0f}, {0.5f, 5.5f}};
    for (const auto& [value, sensitivity] : cases) {
        slider.SetValue(value);
        EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), sensitivity) << value;
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("setting_sensitivity"), sensitivity) << value;
        // Guards the calls to back() below, which are undefined on an empty vector.
        ASSERT_FALSE(cameraSpeeds.empty());
        // The horizontal speed is a fifth of the sensitivity and the vertical speed is 0.56 of the
        // horizontal: 5.5 gives 1.1 and 0.616.
        EXPECT_FLOAT_EQ(cameraSpeeds.back().first, sensitivity * 0.2f) << value;
        EXPECT_FLOAT_EQ(cameraSpeeds.back().second, sensitivity * 0.2f * 0.56f) << value;
    }
    for (const auto& [value, sensitivity] : std::vector<std::pair<float, float>>{{1.5f, 10.0f}, {-0.5f, 1.0f}}) {
        // Called directly, because the slider's own range would keep such values out. Without the
        // clamp, 1.5 would give 14.5 and -0.5 would give -3.5.
        popup->OnSensitivityChanged(value);
        EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), sensitivity) << value;
    }
}

TEST_F(SettingPopupTest, EachSwitchFlipsItsSettingStoresItShowsItAndReachesTheAudio) {
    SettingPopup* popup = SettingsPopup::Build();
    struct Case {
        const char* key;
        Ref<ButtonEffectLogic> button;
        Ref<GameObject> on;
        Ref<GameObject> off;
        std::function<bool()> setting;
        std::function<bool()> muted;  // the audio it silences, if any
    };
    // The vibration case has no audio to check, so its last function is empty and the loop tests
    // for that before calling it.
    const std::vector<Case> cases{
        {"setting_music", popup->btnMusic, popup->musicOn, popup->musicOff, DataController::Setting_Music,
         [this] { return audio->musicSource->mute(); }},
        {"setting_sfx", popup->btnSound, popup->soundOn, popup->soundOff, DataController::Setting_SFX,
         [this] { return audio->soundSources[0]->mute(); }},
        {"setting_vibrate", popup->btnVibration, popup->vibrationOn, popup->vibrationOff,
         DataController::Setting_Vibrate, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.on->activeSelf()) << c.key;
        EXPECT_FALSE(c.off->activeSelf()) << c.key;
        Tap(c.button);
        EXPECT_FALSE(c.setting()) << c.key;
        // The default is the opposite of the expected value, here and after the second tap, so a
        // key that was never written fails the check.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 1), 0) << c.key;
        EXPECT_FALSE(c.on->activeSelf()) << c.key;
        EXPECT_TRUE(c.off->activeSelf()) << c.key;
        if (c.muted) {
            EXPECT_TRUE(c.muted()) << c.key;
        }
        // The second tap must undo the first, which shows that the button toggles and leaves the
        // setting on as SetUp had it.
        Tap(c.button);
        EXPECT_TRUE(c.setting()) << c.key;
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 0), 1) << c.key;
        EXPECT_TRUE(c.on->activeSelf()) << c.key;
        if (c.muted) {
            EXPECT_FALSE(c.muted()) << c.key;
        }
    }
}

TEST_F(SettingPopupTest, ThePrivacyButtonIsDecidedOnceWhenThePopupIsMade) {
    SettingPopup* without = SettingsPopup::Build();
    // Changed after the first popup was built. Neither a frame nor showing the popup may make it
    // look at the flag again, while the second popup reads the new value.
    CMPManager::RequireCmp = true;
    StepPhysics();
    without->Show();
    StepPhysics();
    EXPECT_FALSE(without->btnConsent->gameObject().activeSelf());
    SettingPopup* with = SettingsPopup::Build();
    EXPECT_TRUE(with->btnConsent->gameObject().activeSelf());
}

TEST_F(SettingPopupTest, TheSideButtonOpensItAndClosingAsksForTheInterstitialOfTheCurrentScreen) {
    SettingPopup* popup = SettingsPopup::Build();
    GameObject* side = GameObject::Find("Settings Button");
    // The button is looked up by name, so a renamed one stops the test here before the pointer is
    // used.
    ASSERT_NE(side, nullptr);
    side->GetComponent<ButtonEffectLogic>()->onClick.Invoke();
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(ads->mrecShows, 1);
    StepPhysics();
    Tap(popup->btnClose);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(ads->mrecHides, 1);
    // The first close happened before this test had a GameManager and is reported with level -1.
    // The second close takes its level from this index.
    GameObject::Create("Game")->AddComponent<GameManager>()->miniGameIndex = 3;
    popup->Show();
    popup->Hide();
    ASSERT_EQ(ads->interstitials.size(), 2u);
    EXPECT_EQ(ads->interstitials[0].level, -1);  // the home screen
    EXPECT_EQ(ads->interstitials[1].level, 3);
    for (const auto& request : ads->interstitials) {
        EXPECT_EQ(request.placement, where::inter_setting_popup);
        EXPECT_FALSE(request.immediately);
    }
}

TEST_F(SettingPopupTest, BackToTheMenuClosesThePopupLeavesTheMinigameAndHidesTheHomeButton) {
    auto* manager = GameObject::Create("Game")->AddComponent<GameManager>();
    // A minigame must be current for the home button to be shown. The index returns to -1 on the
    // way to the menu, and the button goes with it.
    manager->miniGameIndex = 1;
    SettingPopup* popup = SettingsPopup::Build();
    popup->Show();
    StepPhysics();
    EXPECT_TRUE(popup->m_buttonHomeContainer->activeSelf());
    Tap(popup->m_buttonHome);
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(manager->MiniGameIndex(), -1);
    EXPECT_FALSE(popup->m_buttonHomeContainer->activeSelf());
    ASSERT_FALSE(ads->interstitials.empty());
    EXPECT_EQ(ads->interstitials[0].placement, where::inter_setting_popup);
    // Level 1 shows that the popup asked for its ad before the minigame was left. In the opposite
    // order the level would already be -1.
    EXPECT_EQ(ads->interstitials[0].level, 1);
}

}  // namespace
