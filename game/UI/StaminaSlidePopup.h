#pragma once
// Offers the slide climber unlimited stamina for a rewarded ad when it runs out; it shows no other ad.

#include "engine/core/Ref.h"
#include "utilities/UI/BasePopup.h"

class ButtonEffectLogic;
class SlideClimb;

class StaminaSlidePopup : public BasePopup {
public:
    // From the scene.
    Ref<SlideClimb> m_climbState;
    Ref<ButtonEffectLogic> m_acceptButton;

    // Hooks the popup to the climb and hides it until the climb tires.
    void Awake() override;
    void RewardStamina();

private:
    void OnRewarded();
};
