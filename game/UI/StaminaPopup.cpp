#include "game/UI/StaminaPopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ICharacterMotor.h"
#include "game/GameManager.h"
#include "services/ads/AdsAdapter.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Data/Consts.h"
#include "utilities/UI/ButtonEffectLogic.h"

namespace {
int CurrentMinigame() { return GameManager::Instance ? GameManager::Instance->MiniGameIndex() : -1; }

// The first climb that can tire on the object of the scene's (only) character motor or below it.
StateRef<IAutoClimb> FindPlayerClimb() {
    const ICharacterMotor* motor = FindObjectOfType<ICharacterMotor>();
    if (!motor) {
        return {};
    }
    for (Component* component : motor->gameObject().GetComponentsInChildren<Component>(true)) {
        if (StateRef<IAutoClimb> climb = StateRef<IAutoClimb>::FromComponent(component)) {
            return climb;
        }
    }
    return {};
}
}  // namespace

void StaminaPopup::Show() {
    BasePopup::Show();
    if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
        ads->ShowMrec();
    }
}

void StaminaPopup::Hide() {
    BasePopup::Hide();
    if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
        ads->HideMrec(true);
        ads->ShowInterstitial(CurrentMinigame(), AdsAdapter::where::inter_stamina_popup, false, nullptr, nullptr,
                              false);
    }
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
    AdsAdapter* ads = AdsAdapter::Instance.get();
    if (!ads) {
        Consts::NotiAdsFail();
        return;
    }
    const Ref<StaminaPopup> self = this;
    ads->ShowRewardedVideo(
        CurrentMinigame(),
        [self] {
            if (StaminaPopup* popup = self.get()) {
                popup->OnRewarded();
            }
        },
        [] { Consts::NotiAdsFail(); }, AdsAdapter::where::rw_climb_stamina);
}

void StaminaPopup::OnRewarded() {
    TrackingEvent::LogFirebase(kRewardEvent);
    if (IAutoClimb* climb = m_climbState.get()) {
        climb->SetUnlimitedStamina();
    }
    Hide();
}
