#pragma once
// Offers the climb-and-jump climber unlimited stamina for a rewarded ad when it runs out; shows the medium
// rectangle while open and asks for an interstitial when it closes.

#include "engine/core/Ref.h"
#include "game/States/IAutoClimb.h"
#include "game/States/StateRef.h"
#include "utilities/UI/BasePopup.h"

class ButtonEffectLogic;

class StaminaPopup : public BasePopup {
public:
    static constexpr const char* kRewardEvent = "rw_climb_stamina";

    // From the scene.
    Ref<ButtonEffectLogic> m_acceptButton;
    // The player's climb state, found by Init.
    StateRef<IAutoClimb> m_climbState;

    void Show() override;
    void Hide() override;
    // Run once by the in-game canvas's popup manager before the scene's first frame: hooks the popup to the
    // player's climb. Without a player climb the popup simply never opens.
    void Init();
    void RewardStamina();

private:
    void OnRewarded();
};
