/*
 * Opens when the climb tires, requests a rewarded ad on accept, and on the reward gives the climb
 * unlimited stamina and closes.
 */
#include "game/UI/StaminaSlidePopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "game/States/SlideClimb.h"
#include "game/UI/StaminaPopup.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/UI/ButtonEffectLogic.h"

void StaminaSlidePopup::Awake() {
    BasePopup::Awake();
    if (SlideClimb* climb = m_climbState.get()) {
        climb->OnTired().AddListener(*this, [this] { Show(); });
    }
    if (m_acceptButton) {
        m_acceptButton->onClick.AddListener(*this, [this] { RewardStamina(); });
    }
    // Comes after the hooks are in place; the OnTired listener is what opens the popup later.
    gameObject().SetActive(false);
}

void StaminaSlidePopup::RewardStamina() {
    UnlockPopupSteps::ShowRewarded(AdPlacement::rw_climb_stamina, WhileAlive(*this, [this] { OnRewarded(); }));
}

void StaminaSlidePopup::OnRewarded() {
    // Logged under StaminaPopup's key, so rewards from both popups count as one event.
    TrackingEvent::LogFirebase(StaminaPopup::kRewardEvent);
    if (SlideClimb* climb = m_climbState.get()) {
        climb->SetUnlimitedStamina();
    }
    Hide();
}
