#pragma once
// Tells the player that this version is too old: stops game time for good and opens the store page.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "utilities/UI/BasePopup.h"

class ButtonEffectLogic;

class ForceUpdatePopup : public BasePopup {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // From the scene.
    Ref<ButtonEffectLogic> buttonForce;

    void Awake() override;
    // No sound and no pop-in: a fade on real time, then game time stops.
    void Show() override;
    void OpenStore();

private:
    Tween m_fade;
};
