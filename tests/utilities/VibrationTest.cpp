/*
 * Checks that a vibration request reaches the device only while the cached setting is on, and that
 * a cancel is passed through. A scripted device is installed as the vibrator and its record is
 * read back.
 */
#include "utilities/Vibration.h"

#include "platform/Platform.h"
#include "platform/device/ScriptedDevice.h"
#include "tests/utilities/UtilitiesFixture.h"

#include <gtest/gtest.h>

namespace {

class VibrationTest : public UtilitiesFixture {
protected:
    void SetUp() override {
        UtilitiesFixture::SetUp();
        Platform::SetVibrator(device);
        // The controller loads the cache from the empty store, where vibration defaults to on;
        // after ResetCache alone it would be off.
        GameObject::Create("Data")->AddComponent<DataController>();
    }
    void TearDown() override {
        Platform::Shutdown();
        UtilitiesFixture::TearDown();
    }
    std::shared_ptr<ScriptedDevice> device = std::make_shared<ScriptedDevice>();
};

TEST_F(VibrationTest, VibratesWhileTheSettingIsOn) {
    Vibration::Vibrate(50);
    EXPECT_EQ(device->vibrations(), std::vector<int64_t>{50});
}

TEST_F(VibrationTest, MakesNoCallWhileTheSettingIsOff) {
    DataController::SetSetting_Vibrate(false);
    Vibration::Vibrate(50);
    EXPECT_TRUE(device->vibrations().empty());
}

TEST_F(VibrationTest, CancelReachesTheVibrator) {
    Vibration::Cancel();
    EXPECT_EQ(device->cancelCount(), 1);
}

}  // namespace
