/*
 * Connects the settings controls to the values in DataController and handles the way back to the
 * menu. Awake fills the controls from the stored values and adds the listeners. Each toggle writes
 * its setting first and then redraws the switches from the store, so the popup keeps no copy that
 * could drift. Show and Hide add advertising steps to the base popup's own.
 */
#include "game/UI/SettingPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Math.h"
#include "engine/ui/Slider.h"
#include "game/GameManager.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "game/UI/HomeUIController.h"
#include "services/consent/CMPManager.h"
#include "services/consent/UMP.h"
#include "utilities/Data/DataController.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <algorithm>

namespace {
// Exactly one of the two objects is on when both are set; either may be missing.
void ShowPair(const Ref<GameObject>& on, const Ref<GameObject>& off, bool state) {
    if (on) {
        on->SetActive(state);
    }
    if (off) {
        off->SetActive(!state);
    }
}

// No value is passed along, so callers store the new setting before they call this.
void UpdateMute() {
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->UpdateMute();
    }
}

void OnClick(const Ref<ButtonEffectLogic>& button, const Object& owner, std::function<void()> action) {
    if (button) {
        button->onClick.AddListener(owner, std::move(action));
    }
}
}  // namespace

void SettingPopup::Awake() {
    BasePopup::Awake();
    // Needed before the slider is filled, since both directions of the sensitivity mapping use it.
    speedDistance = maxSpeed - minSpeed;
    OnClick(btnSound, *this, [this] { ToggleSound(); });
    OnClick(btnMusic, *this, [this] { ToggleMusic(); });
    OnClick(btnVibration, *this, [this] { ToggleVibration(); });
    ShowSwitches();
    OnClick(m_buttonHome, *this, [this] { BackHome(); });
    if (Slider* slider = sensitivitySliderBar.get()) {
        // A zero-width range would divide by zero; such a slider just starts at its left end.
        const float position =
            speedDistance > 0.0f ? (DataController::Setting_Sensitivity() - minSpeed) / speedDistance : 0.0f;
        // Set without notifying, so filling the slider does not write the sensitivity back to the
        // store.
        slider->SetValueWithoutNotify(position);
        slider->onValueChanged.AddListener(*this, [this](float value) { OnSensitivityChanged(value); });
    }
    // Decided once: a requirement reported later in this run does not add the button.
    if (btnConsent && CMPManager::RequireCmp.load()) {
        btnConsent->gameObject().SetActive(true);
        btnConsent->onClick.AddListener(*this, [] { GoogleCMP::UMP::ShowPrivacyOptionsForm(); });
    }
}

void SettingPopup::Show() {
    BasePopup::Show();
    UnlockPopupSteps::ShowMrec();
}

void SettingPopup::Hide() {
    BasePopup::Hide();
    // BackHome closes through Hide as well, so this step also runs on the way to the menu.
    UnlockPopupSteps::CloseWithInterstitial(AdPlacement::inter_setting_popup);
}

void SettingPopup::BackHome() {
    Hide();
    // The popup goes with the scene, so the way back holds nothing of it.
    const auto toMenu = [] {
        if (GameManager* manager = GameManager::Instance.get()) {
            manager->BackToMenu();
        } else {
            // A minigame started on its own, without the app's start-up, still finds the way back.
            SceneManager::LoadScene(GameManager::kMenuScene);
        }
        // Looked up again when this runs, which may be after a loading screen, instead of keeping
        // the pointer from the click.
        if (HomeUIController* home = HomeUIController::Instance.get()) {
            home->BackHome();
        }
    };
    if (HomeUIController* home = HomeUIController::Instance.get()) {
        // The loading screen gets toMenu as its callback; without a home controller there is no
        // such screen and the move happens directly.
        home->CallLoadingPlayGame(-1, toMenu, true, false);
    } else {
        toMenu();
    }
    // Takes the button away once the return has begun, so it cannot be pressed a second time.
    ToggleHomeButton(false);
}

void SettingPopup::ToggleHomeButton(bool isActive) {
    if (m_buttonHomeContainer) {
        m_buttonHomeContainer->SetActive(isActive);
    }
}

void SettingPopup::OnSensitivityChanged(float value) {
    // The inverse of the mapping in Awake. With a range of 1 to 5, a slider at 0.25 stores 1 +
    // 0.25 * 4 = 2, and 2 is shown again at 0.25. The clamp keeps the result within the range.
    DataController::SetSetting_Sensitivity(minSpeed + std::clamp(value, 0.0f, 1.0f) * speedDistance);
}

void SettingPopup::ToggleMusic() {
    DataController::SetSetting_Music(!DataController::Setting_Music());
    UpdateMute();
    ShowSwitches();
}

void SettingPopup::ToggleSound() {
    DataController::SetSetting_SFX(!DataController::Setting_SFX());
    UpdateMute();
    ShowSwitches();
}

void SettingPopup::ToggleVibration() {
    DataController::SetSetting_Vibrate(!DataController::Setting_Vibrate());
    // Vibration has no part in the audio mute, so only the switches are refreshed.
    ShowSwitches();
}

void SettingPopup::ShowSwitches() {
    ShowPair(musicOn, musicOff, DataController::Setting_Music());
    ShowPair(soundOn, soundOff, DataController::Setting_SFX());
    ShowPair(vibrationOn, vibrationOff, DataController::Setting_Vibrate());
}
