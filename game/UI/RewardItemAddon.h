#pragma once
// One timed reward's view: icon, amount, countdown or state word, the claim button and the claimed tick.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/UI/RewardType.h"

#include <cstdint>
#include <string>

class ButtonEffectLogic;
class Image;
class Text;

class RewardItemAddon : public Component {
public:
    static constexpr const char* kClaim = "Claim!";
    static constexpr const char* kClaimed = "Claimed!";

    // From the scene.
    Ref<Image> m_rewardImage;
    Ref<Text> m_amountText;
    Ref<Text> m_countdownText;
    Ref<ButtonEffectLogic> m_button;
    Ref<GameObject> m_tickImage;

    RewardType m_type = RewardType::COIN;
    int64_t m_amount = 0;
    int m_id = 0;
    bool m_canClick = false;
    bool m_received = false;

    // Raised with m_id when a claimable, unclaimed view is clicked (it has turned claimed by then).
    Event<int> OnRewardClicked;

    // typeSprite is shown unless the reward is a pet, which shows the pet's icon from the minigame's catalogue.
    void InitReward(RewardType rType, int64_t amount, const std::string& typeSprite, int id, int petId);
    // "MM:SS".
    void SetCountdown(int seconds);
    void AllowReceive();
    // Turns claimed: the tick and "Claimed!".
    void LockReceive();

private:
    void OnClick();
    void SetWord(const std::string& text);
};
