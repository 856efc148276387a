#pragma once
// The free offer: coins or gems for a rewarded ad, opened when a purchase lacks that currency. The medium
// rectangle shows while it is open; closing it asks for an interstitial.
//
// A coin offer of a player whose best coin total is above 1,000,000 is worth a tenth of that best total; the
// label shows the amount that accepting grants.

#include "engine/core/Ref.h"
#include "game/UI/RewardInfo.h"
#include "utilities/UI/BasePopup.h"

#include <vector>

class GameObject;
class Image;
class RewardItemManager;
class Text;

class FreePopup : public BasePopup {
public:
    static constexpr int kCoinOffer = 0;
    static constexpr int kGemOffer = 1;
    static constexpr double kRichPlayerCoins = 1000000.0;
    static constexpr float kRichPlayerShare = 0.1f;
    static constexpr const char* kRewardEvent = "rw_climb_free_";

    // From the scene.
    std::vector<RewardInfo> m_availableRewards;  // entry 0 the coin offer, entry 1 the gem offer
    Ref<ButtonEffectLogic> m_acceptButton;
    Ref<Text> m_titleText;
    Ref<Text> m_amountText;
    Ref<Image> m_typeImage;
    Ref<GameObject> m_iconCoins;
    Ref<GameObject> m_iconGems;
    Ref<RewardItemManager> m_rewardManager;

    int m_currentId = -1;

    // The offer's amount, or a tenth of a best coin total above 1,000,000 for the coin offer.
    static int64_t OfferAmount(const RewardInfo& offer, double bestCoins);

    void Awake() override;
    // Sets the popup up for offer `id`; the offer already set up is kept as it is.
    void SetupOpen(int id);
    void Show() override;
    void Hide() override;
    // What accepting grants: the offer as the label shows it.
    const RewardInfo& currentOffer() const { return m_offer; }

private:
    void Reward();

    RewardInfo m_offer;
};
