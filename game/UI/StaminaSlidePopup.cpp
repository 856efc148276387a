#include "game/UI/StaminaSlidePopup.h"

#include "engine/core/GameObject.h"
#include "game/GameManager.h"
#include "game/States/SlideClimb.h"
#include "game/UI/StaminaPopup.h"
#include "services/ads/AdsAdapter.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Data/Consts.h"
#include "utilities/UI/ButtonEffectLogic.h"

void StaminaSlidePopup::Awake() {
    BasePopup::Awake();
    if (SlideClimb* climb = m_climbState.get()) {
        climb->OnTired().AddListener(*this, [this] { Show(); });
    }
    if (m_acceptButton) {
        m_acceptButton->onClick.AddListener(*this, [this] { RewardStamina(); });
    }
    gameObject().SetActive(false);
}

void StaminaSlidePopup::RewardStamina() {
    AdsAdapter* ads = AdsAdapter::Instance.get();
    if (!ads) {
        Consts::NotiAdsFail();
        return;
    }
    const int level = GameManager::Instance ? GameManager::Instance->MiniGameIndex() : -1;
    const Ref<StaminaSlidePopup> self = this;
    ads->ShowRewardedVideo(
        level,
        [self] {
            if (StaminaSlidePopup* popup = self.get()) {
                popup->OnRewarded();
            }
        },
        [] { Consts::NotiAdsFail(); }, AdsAdapter::where::rw_climb_stamina);
}

void StaminaSlidePopup::OnRewarded() {
    TrackingEvent::LogFirebase(StaminaPopup::kRewardEvent);
    if (SlideClimb* climb = m_climbState.get()) {
        climb->SetUnlimitedStamina();
    }
    Hide();
}
