/*
 * Keeps the settings in static fields, so that reading one does not touch the store. Awake fills
 * them from the store, the setters write both, and ResetCache clears the fields while leaving the
 * store as it is. A sensitivity change is also turned into camera speeds through the registered
 * callback.
 */
#include "utilities/Data/DataController.h"

#include "engine/core/Application.h"
#include "engine/core/ProcessStatics.h"
#include "utilities/Data/PrefData.h"

namespace {
// The cache mirrors the preferences, which the engine unbinds when its run ends.
const bool kCacheReset = ProcessStatics::Register(&DataController::ResetCache);
constexpr float kHorizontalSpeedPerUnit = 0.2f;
constexpr float kVerticalShare = 0.56f;
constexpr int kTargetFrameRate = 60;
}  // namespace

void DataController::Awake() {
    Instance = this;
    _userRateShowed = PrefData::User_RateShowed;
    _settingMusic = PrefData::SettingMusic;
    _settingSFX = PrefData::SettingSFX;
    _settingVibrate = PrefData::SettingVibrate;
    // Only the cache is filled here; camera speeds are applied by the setter alone.
    _settingSensitivity = PrefData::SettingSensitivity;
    Application::SetTargetFrameRate(kTargetFrameRate);
}

void DataController::SetUserRateShowed(bool value) {
    _userRateShowed = value;
    PrefData::User_RateShowed = value;
}

void DataController::SetSetting_Music(bool value) {
    _settingMusic = value;
    PrefData::SettingMusic = value;
}

void DataController::SetSetting_SFX(bool value) {
    _settingSFX = value;
    PrefData::SettingSFX = value;
}

void DataController::SetSetting_Vibrate(bool value) {
    _settingVibrate = value;
    PrefData::SettingVibrate = value;
}

void DataController::SetSetting_Sensitivity(float value) {
    _settingSensitivity = value;
    ApplySensitivityToCamera(value);
    PrefData::SettingSensitivity = value;
}

void DataController::RegisterCameraSens(Component& owner, ApplyCameraSpeeds apply) {
    // The owner is kept beside the callback so that the callback is not run once the owner is
    // gone. Registering does not apply the current sensitivity.
    m_camSens = &owner;
    m_camSensApply = std::move(apply);
}

void DataController::ResetCache() {
    // These differ from the store's defaults, where music, effects and vibration are on.
    _userRateShowed = false;
    _settingMusic = false;
    _settingSFX = false;
    _settingVibrate = false;
    _settingSensitivity = 0.0f;
    m_camSens = nullptr;
    m_camSensApply = nullptr;
}

void DataController::ApplySensitivityToCamera(float sensitivity) {
    if (!m_camSens || !m_camSensApply) {
        return;
    }
    // A sensitivity of 5 gives 5 * 0.2 = 1 horizontally and 0.56 vertically.
    const float horizontal = sensitivity * kHorizontalSpeedPerUnit;
    m_camSensApply(horizontal, horizontal * kVerticalShare);
}
