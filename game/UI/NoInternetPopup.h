#pragma once
// Shown while the device is offline: stops game time, and hides itself once the network is back.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "utilities/UI/BasePopup.h"

#include <functional>

class ButtonEffectLogic;

class NoInternetPopup : public BasePopup {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // From the scene.
    Ref<ButtonEffectLogic> btnWifi;
    // True while another popup holds game time stopped; the hide then leaves it stopped.
    std::function<bool()> keepTimeStopped;

    void Awake() override;
    void Update() override;
    // A fade on real time, then game time stops; a hide still fading is cancelled.
    void Show() override;
    // Once per showing: fades out on real time, then goes off and lets game time run again.
    void Hide() override;
    void OpenWifi();

private:
    void Fade(float from, float to, std::function<void()> onDone);

    Tween m_fade;
};
