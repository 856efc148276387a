#include "game/UI/StaminaPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/physics/ICharacterMotor.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/UI/ButtonEffectLogic.h"

namespace {
// The first climb that can tire on the object of the scene's (only) character motor or below it.
StateRef<IAutoClimb> FindPlayerClimb() {
    const ICharacterMotor* motor = FindObjectOfType<ICharacterMotor>();
    return motor ? StateRef<IAutoClimb>::FindInChildren(motor->gameObject()) : StateRef<IAutoClimb>{};
}
}  // namespace

void StaminaPopup::Show() {
    BasePopup::Show();
    UnlockPopupSteps::ShowMrec();
}

void StaminaPopup::Hide() {
    BasePopup::Hide();
    UnlockPopupSteps::CloseWithInterstitial(AdPlacement::inter_stamina_popup);
}

void StaminaPopup::Init() {
    if (m_climbState) {
        return;  // already hooked: a second hook would open the popup twice per tiring
    }
    m_climbState = FindPlayerClimb();
    if (!m_climbState) {
        Debug::LogWarning("StaminaPopup: no player climb state found; the popup stays closed");
        return;
    }
    m_climbState->OnTired().AddListener(*this, [this] { Show(); });
    if (m_acceptButton) {
        m_acceptButton->onClick.AddListener(*this, [this] { RewardStamina(); });
    }
}

void StaminaPopup::RewardStamina() {
    UnlockPopupSteps::ShowRewarded(AdPlacement::rw_climb_stamina, WhileAlive(*this, [this] { OnRewarded(); }));
}

void StaminaPopup::OnRewarded() {
    TrackingEvent::LogFirebase(kRewardEvent);
    if (IAutoClimb* climb = m_climbState.get()) {
        climb->SetUnlimitedStamina();
    }
    Hide();
}
