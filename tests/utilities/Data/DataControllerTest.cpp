/*
 * Checks a static settings cache that sits in front of the preference store. Creating the
 * component fills the cache, getters answer from it alone, and setters update the cache and the
 * store together. A sensitivity change is also passed to the registered camera callback while that
 * camera lives. The last two tests cover the minigame registry: loading the default one and the
 * error text for a bad record.
 */
#include "utilities/Data/DataController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/utilities/UtilitiesFixture.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

namespace {

using DataControllerTest = UtilitiesFixture;

TEST_F(DataControllerTest, BeforeAnyInstanceTheCacheReadsOffAndZero) {
    // The stored default for music is on, so reading off here shows that the getters do not fall
    // back to the store.
    EXPECT_FALSE(DataController::Setting_Music());
    EXPECT_FALSE(DataController::Setting_SFX());
    EXPECT_FALSE(DataController::Setting_Vibrate());
    EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), 0.0f);
}

TEST_F(DataControllerTest, CreationLoadsTheStoreAndSetsTheFrameRate) {
    PrefData::SettingSFX = false;
    PrefData::User_RateShowed = true;
    PrefData::SettingSensitivity = 8.0f;
    // The values above must be in the store before this line, since the component reads them on
    // creation; music and vibration were not written and come out as their defaults.
    auto* controller = GameObject::Create("Data")->AddComponent<DataController>();
    EXPECT_EQ(DataController::Instance.get(), controller);
    EXPECT_TRUE(DataController::Setting_Music());
    EXPECT_FALSE(DataController::Setting_SFX());
    EXPECT_TRUE(DataController::Setting_Vibrate());
    EXPECT_TRUE(DataController::UserRateShowed());
    EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), 8.0f);
    EXPECT_EQ(Application::targetFrameRate(), 60);
}

TEST_F(DataControllerTest, SettersWriteThroughAndGettersNeverReadTheStore) {
    GameObject::Create("Data")->AddComponent<DataController>();
    DataController::SetSetting_Music(false);
    DataController::SetSetting_Vibrate(false);
    DataController::SetUserRateShowed(true);
    // The fallback 7 is neither 0 nor 1, so a key that was never written fails the check.
    EXPECT_EQ(PlayerPrefs::GetInt("setting_music", 7), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("setting_vibrate", 7), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("user_rate_showed", 7), 1);

    PlayerPrefs::SetInt("setting_music", 1);  // behind the cache's back
    EXPECT_FALSE(DataController::Setting_Music());

    // An unchanged value is still written.
    PlayerPrefs::DeleteKey("setting_vibrate");
    DataController::SetSetting_Vibrate(false);
    EXPECT_TRUE(PlayerPrefs::HasKey("setting_vibrate"));
}

TEST_F(DataControllerTest, SensitivityReachesALiveCameraOnly) {
    GameObject::Create("Data")->AddComponent<DataController>();
    GameObject* camera = GameObject::Create("Camera");
    float horizontal = -1.0f;
    float vertical = -1.0f;
    // The callback is tied to the camera's transform and writes to locals of this test.
    DataController::RegisterCameraSens(camera->transform(), [&](float h, float v) {
        horizontal = h;
        vertical = v;
    });
    // Horizontal is sensitivity / 5 and vertical is sensitivity * 0.112: a setting of 10 gives 2
    // and 1.12.
    const std::vector<std::tuple<float, float, float>> cases{{5.0f, 1.0f, 0.56f}, {10.0f, 2.0f, 1.12f}};
    for (const auto& [sensitivity, h, v] : cases) {
        DataController::SetSetting_Sensitivity(sensitivity);
        EXPECT_FLOAT_EQ(horizontal, h);
        EXPECT_FLOAT_EQ(vertical, v);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("setting_sensitivity"), sensitivity);
    }

    Destroy(camera);
    // The step lets the destruction finish before the setter runs. The -1 below is a marker that
    // no positive setting could produce.
    Step();
    horizontal = -1.0f;
    DataController::SetSetting_Sensitivity(3.0f);
    EXPECT_FLOAT_EQ(horizontal, -1.0f);
    // Losing the camera must not cost the setting: cache and store still take the new value.
    EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), 3.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("setting_sensitivity"), 3.0f);
}

TEST_F(DataControllerTest, TheShippedRegistryLoads) {
    const auto registry = SO_MiniGameData::LoadDefault();
    // Stops the test on an empty list, because front() on one is undefined.
    ASSERT_FALSE(registry->miniGameList.empty());
    EXPECT_FALSE(registry->miniGameList.front().sceneName.empty());
}

TEST_F(DataControllerTest, AMalformedRegistryNamesTheRecordAndField) {
    try {
        SO_MiniGameData::Parse(R"({"miniGameList": [{"name": "A", "sceneName": "S"}, {"name": 3, "sceneName": "T"}]})",
                               "registry.json");
        FAIL() << "expected an error";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("registry.json"), std::string::npos) << error.what();
        // Records count from zero, so the number in the second record's name is reported under
        // index 1.
        EXPECT_NE(std::string(error.what()).find("miniGameList[1].name"), std::string::npos) << error.what();
    }
}

}  // namespace
