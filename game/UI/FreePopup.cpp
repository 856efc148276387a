/*
 * Offers coins or gems in exchange for a rewarded ad. SetupOpen picks an offer, copies it into
 * m_offer and fixes the amount there, so the label and the later grant use the same number. Reward
 * then runs the ad, and its callback logs the event, hands m_offer to the reward manager and
 * closes the popup. Until SetupOpen has accepted an id, Reward only reports a failed ad.
 */
#include "game/UI/FreePopup.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/RewardSprites.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Data/Consts.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <cmath>
#include <string>

int64_t FreePopup::OfferAmount(const RewardInfo& offer, double bestCoins) {
    // The limit itself does not count: a best total of 1,000,000 keeps the listed amount, while
    // 2,500,000 gives 250,000. The share is a float slightly above 0.1 once widened to double, so
    // the floor does not lose a coin in that case.
    if (offer.m_infoType.m_type == RewardType::COIN && bestCoins > kRichPlayerCoins) {
        return static_cast<int64_t>(std::floor(bestCoins * static_cast<double>(kRichPlayerShare)));
    }
    return offer.m_amount;
}

void FreePopup::Awake() {
    BasePopup::Awake();
    if (m_acceptButton) {
        m_acceptButton->onClick.AddListener(*this, [this] { Reward(); });
    }
}

void FreePopup::SetupOpen(int id) {
    // Setting up the same offer again keeps the amount worked out the first time, even if the best
    // coin total has changed since.
    if (id == m_currentId) {
        return;
    }
    // A rejected id leaves the previous offer and m_currentId in place.
    if (id < 0 || id >= static_cast<int>(m_availableRewards.size())) {
        Debug::LogWarning("FreePopup: no offer " + std::to_string(id));
        return;
    }
    m_currentId = id;
    m_offer = m_availableRewards[static_cast<size_t>(id)];
    const bool coins = m_offer.m_infoType.m_type == RewardType::COIN;
    if (m_typeImage) {
        m_typeImage->SetSprite(RewardSprites::Of(m_offer.m_infoType.m_type, m_offer.m_infoType.m_sprite, 0));
    }
    if (m_titleText) {
        m_titleText->SetText(coins ? "COINS" : "GEMS");
    }
    const MoneyController* coinWallet = m_rewardManager ? m_rewardManager->m_coin.get() : nullptr;
    if (coinWallet) {
        // Must come before the amount is computed, which reads MaxCoin.
        VezezIvuDido_DataController::SetMaxCoin(coinWallet->m_totalMoney);
    }
    // Changes only the copy; the entry in m_availableRewards keeps its listed amount for a later
    // setup.
    m_offer.m_amount = OfferAmount(m_offer, VezezIvuDido_DataController::MaxCoin());
    MoneyUIView::UpdateMoney(static_cast<double>(m_offer.m_amount), m_amountText.get(), true);
    if (m_iconCoins) {
        m_iconCoins->SetActive(coins);
    }
    if (m_iconGems) {
        m_iconGems->SetActive(!coins);
    }
}

void FreePopup::Show() {
    // Over the side buttons and the popup whose purchase failed.
    transform().SetAsLastSibling();
    BasePopup::Show();
    UnlockPopupSteps::ShowMrec();
}

void FreePopup::Hide() {
    BasePopup::Hide();
    // Also reached after a granted reward, because Reward ends by calling Hide.
    UnlockPopupSteps::CloseWithInterstitial(AdPlacement::inter_free_popup);
}

void FreePopup::Reward() {
    if (m_currentId < 0) {
        Consts::NotiAdsFail();
        return;
    }
    UnlockPopupSteps::ShowRewarded(AdPlacement::rw_climb_free, WhileAlive(*this, [this] {
                                       const bool coins = m_offer.m_infoType.m_type == RewardType::COIN;
                                       TrackingEvent::LogFirebase(std::string(kRewardEvent) +
                                                                  (coins ? Consts::coins : Consts::gems));
                                       if (m_rewardManager) {
                                           m_rewardManager->AssignReward(m_offer);
                                       }
                                       Hide();
                                   }));
}
