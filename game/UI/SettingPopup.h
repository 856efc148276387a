#pragma once
// The settings screen: music, sound-effects and vibration switches, the camera-sensitivity slider, the privacy
// options when the consent rules ask for them, and the way back to the menu from a minigame.

#include "engine/core/Ref.h"
#include "utilities/UI/BasePopup.h"

class ButtonEffectLogic;
class GameObject;
class Slider;

class SettingPopup : public BasePopup {
public:
    // From the scene.
    Ref<Slider> sensitivitySliderBar;
    Ref<ButtonEffectLogic> btnMusic;
    Ref<ButtonEffectLogic> btnSound;
    // Authored hidden; shown at creation when the consent rules require privacy options.
    Ref<ButtonEffectLogic> btnConsent;
    Ref<ButtonEffectLogic> btnVibration;
    // The look of each switch: exactly one of each pair is active.
    Ref<GameObject> musicOn;
    Ref<GameObject> musicOff;
    Ref<GameObject> soundOn;
    Ref<GameObject> soundOff;
    Ref<GameObject> vibrationOn;
    Ref<GameObject> vibrationOff;
    // Camera sensitivity at the slider's ends.
    float minSpeed = 1.0f;
    float maxSpeed = 10.0f;
    Ref<ButtonEffectLogic> m_buttonHome;
    // Holds the home button; active only inside a minigame.
    Ref<GameObject> m_buttonHomeContainer;

    // Wires the controls and shows the cached settings (the slider is placed without writing the setting back).
    void Awake() override;
    void Show() override;
    void Hide() override;
    // Leaves the minigame for the menu through the loading panel.
    void BackHome();
    void ToggleHomeButton(bool isActive);
    // The slider's listener: 0..1 (clamped) maps onto minSpeed..maxSpeed and reaches the camera at once.
    void OnSensitivityChanged(float value);

private:
    void ToggleMusic();
    void ToggleSound();
    void ToggleVibration();
    void ShowSwitches();

    float speedDistance = 9.0f;
};
