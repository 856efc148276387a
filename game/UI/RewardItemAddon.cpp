/*
 * Shows one timed reward and moves it from countdown to claimable to claimed. The owner drives the
 * countdown and AllowReceive; a click claims the reward here and then reports its id.
 */
#include "game/UI/RewardItemAddon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UI/RewardSprites.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <cstdio>

void RewardItemAddon::InitReward(RewardType rType, int64_t amount, const std::string& typeSprite, int id, int petId) {
    m_id = id;
    m_amount = amount;
    m_type = rType;
    if (m_rewardImage) {
        m_rewardImage->SetSprite(RewardSprites::Of(rType, typeSprite, petId));
    }
    if (m_amountText) {
        m_amountText->SetText(std::to_string(amount));
    }
    if (m_button) {
        m_button->onClick.AddListener(*this, [this] { OnClick(); });
    }
}

void RewardItemAddon::SetCountdown(int seconds) {
    char text[16];
    // Minutes are not split into hours: 150 gives 02:30 and 3600 gives 60:00.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    SetWord(text);
}

void RewardItemAddon::AllowReceive() {
    m_canClick = true;
    SetWord(kClaim);
}

void RewardItemAddon::LockReceive() {
    if (m_tickImage) {
        m_tickImage->SetActive(true);
    }
    // This flag alone blocks clicks, so a reward restored as claimed needs no AllowReceive first.
    m_received = true;
    SetWord(kClaimed);
}

void RewardItemAddon::OnClick() {
    if (!m_canClick || m_received) {
        return;
    }
    // Locked before the event, so listeners already see it as claimed and a repeated click is
    // ignored.
    LockReceive();
    OnRewardClicked.Invoke(m_id);
}

void RewardItemAddon::SetWord(const std::string& text) {
    if (m_countdownText) {
        m_countdownText->SetText(text);
    }
}
