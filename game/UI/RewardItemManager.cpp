/*
 * Runs a cycle of timed rewards on one clock that counts down as play seconds are counted. Init
 * builds the views, restores the stored states and clock, and derives each reward's remaining
 * time. From then on Update and Show feed elapsed seconds through CountSeconds into SetTimeOnItem,
 * which turns a view claimable at zero. A click comes back through TakeReward, which grants the
 * reward and stores the claim. Until Init has succeeded, no time is counted and nothing is saved.
 */
#include "game/UI/RewardItemManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Effects/ParticleManager.h"
#include "game/Eggs/EggHatcher.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/UI/RewardItemAddon.h"
#include "game/UI/RewardNoticeCounter.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Manager/AudioManager.h"

#include <cmath>

namespace {
// Coins and gems are handed to the animator as an amount, and this class adds them to no wallet
// itself. That is why a missing animator means nothing is granted.
void Animate(MoneyReceiveAnimator* animator, int64_t amount, const char* kind) {
    if (animator) {
        animator->StartAnimate(static_cast<double>(amount));
    } else {
        Debug::LogWarning(std::string("RewardItemManager: no animator for ") + kind + "; nothing granted");
    }
}
}  // namespace

void RewardItemManager::AssignReward(const RewardInfo& info) {
    const PlayerPrefs::Action award;
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayCongrats();
    }
    switch (info.m_infoType.m_type) {
    case RewardType::COIN:
        Confetti();
        Animate(m_coinAnim.get(), info.m_amount, "coins");
        break;
    case RewardType::GEM:
        Confetti();
        Animate(m_gemAnim.get(), info.m_amount, "gems");
        break;
    case RewardType::PET:
        // A missing popup and a refused pet end in the same warning, since the null test
        // short-circuits before ReceivePet.
        if (!m_petPopup || !m_petPopup->ReceivePet(info.m_petId)) {
            Debug::LogWarning("RewardItemManager: pet " + std::to_string(info.m_petId) + " could not be given");
        }
        break;
    case RewardType::CUP:
        Confetti();
        // Cups have no animator here and go straight into their wallet.
        if (m_cup) {
            m_cup->AddToTotalMoney(static_cast<double>(info.m_amount), true);
        }
        break;
    }
}

void RewardItemManager::Confetti() {
    if (ParticleManager* particles = ParticleManager::Instance.get()) {
        particles->PlayConfetti();
    }
}

void RewardItemManager::Init() {
    if (m_initialised) {
        return;
    }
    // Exactly the first twelve entries are read, so a longer table is accepted and its extra
    // entries ignored, while a shorter one would be indexed past its end.
    if (!m_template || !m_contentTransform || !m_rewardData ||
        static_cast<int>(m_rewardData->m_rewards.size()) < kRewards) {
        Debug::LogError("RewardItemManager: the reward table needs twelve entries and a view template");
        return;
    }
    m_initialised = true;
    total = 0;
    m_available = 0;
    m_currentLatest = -1;
    for (int i = 0; i < kRewards; ++i) {
        GameObject* view = Instantiate(m_template, m_contentTransform.get());
        RewardItemAddon* item = view ? view->GetComponent<RewardItemAddon>() : nullptr;
        if (!item) {
            Debug::LogError("RewardItemManager: the view template has no RewardItemAddon");
            // Clearing the flag keeps Show, Update and OnDisable away from the item slots that
            // were not filled.
            m_initialised = false;
            return;
        }
        const RewardInfo& info = m_rewardData->m_rewards[static_cast<size_t>(i)];
        item->InitReward(info.m_infoType.m_type, info.m_amount, info.m_infoType.m_sprite, i, info.m_petId);
        item->OnRewardClicked.AddListener(*this, [this](int id) { TakeReward(id); });
        m_items[static_cast<size_t>(i)] = item;
    }
    m_rewardState = IdleGameBase_PrefData::RewardState();
    m_trueInverseTime = IdleGameBase_PrefData::RewardTime();
    // The stored state holds one character per reward: '2' is claimed, '1' is claimable, and
    // anything else is still waiting. total counts the unclaimed ones, and m_currentLatest ends up
    // one past the last reward that was already due, which is the next one to wait for.
    for (int i = 0; i < kRewards; ++i) {
        const char state = IdleGameBase_PrefData::ItemAt(m_rewardState, i);
        RewardItemAddon& item = *m_items[static_cast<size_t>(i)];
        if (state == '2') {
            item.LockReceive();
            m_currentLatest = i + 1;
        } else if (state == '1') {
            item.AllowReceive();
            ++m_available;
            m_currentLatest = i + 1;
            ++total;
        } else {
            ++total;
        }
    }
    if (total == 0) {
        ResetTotal();
    }
    for (int k = 0; k < kRewards; ++k) {
        // The clock starts at 3600, so 3600 minus the clock is the time already counted. With the
        // clock at 3300, the reward due at 300 gets 3300 - 3600 + 300 = 0 and becomes claimable,
        // and the one due at 450 gets 150 seconds. Views restored as claimed or claimable above
        // ignore this call.
        SetTimeOnItem(k, m_trueInverseTime - kCycleSeconds + kDueMarks[static_cast<size_t>(k)]);
    }
    // Counting starts with this scene: game time the app spent elsewhere is not play time of this minigame.
    m_nextTime = static_cast<int>(std::ceil(Time::time()));
    SetNotice();
}

void RewardItemManager::Show() {
    // Over the side buttons and any popup opened before it.
    transform().SetAsLastSibling();
    BasePopup::Show();
    if (m_counter) {
        m_counter->StopCounter();
    }
    if (!m_initialised) {
        return;
    }
    // Catches up on the time spent closed, in the same rounded-up seconds as Update. With
    // m_nextTime at 40 and a game time of 100.2, now is 101 and 61 seconds are counted at once.
    const int now = static_cast<int>(std::ceil(Time::time()));
    if (now != m_nextTime) {
        CountSeconds(now - m_nextTime);
        m_nextTime = now;
    }
}

void RewardItemManager::Update() {
    if (m_initialised && m_canUpdate && Time::time() > static_cast<float>(m_nextTime)) {
        ++m_nextTime;
        CountSeconds(1);
    }
}

void RewardItemManager::CountSeconds(int seconds) {
    m_trueInverseTime -= seconds;
    for (int k = 0; k < kRewards; ++k) {
        // Rewards already due or claimed are passed through as well, and SetTimeOnItem drops them.
        SetTimeOnItem(k, m_times[static_cast<size_t>(k)] - seconds);
    }
}

void RewardItemManager::OnDisable() {
    if (!m_initialised) {
        return;
    }
    // Slot states are written whenever they change, so only the clock is left to save here.
    IdleGameBase_PrefData::SetRewardTime(m_trueInverseTime);
    SetNotice();
}

void RewardItemManager::SetTimeOnItem(int id, int t) {
    RewardItemAddon* item = m_items[static_cast<size_t>(id)].get();
    // This guard lets a reward fall due only once. Without it, each further second would raise
    // m_available again and overwrite a stored '2' with '1'.
    if (!item || item->m_canClick || item->m_received) {
        return;
    }
    int& remaining = m_times[static_cast<size_t>(id)];
    remaining = t;
    if (t > 0) {
        item->SetCountdown(t);
        return;
    }
    remaining = 0;
    item->AllowReceive();
    StoreState(id, '1');
    m_currentLatest = id + 1;
    ++m_available;
}

void RewardItemManager::TakeReward(int id) {
    // The reward and its slot marked claimed are kept together or not at all.
    const PlayerPrefs::Action claim;
    --total;
    --m_available;
    AssignReward(m_rewardData->m_rewards[static_cast<size_t>(id)]);
    TrackingEvent::LogFirebase(kTakeRewardEvent + std::to_string(id));
    // The last claim writes no '2', because ResetTotal replaces the whole stored state for the
    // next cycle.
    if (total > 0) {
        StoreState(id, '2');
    } else {
        ResetTotal();
    }
}

// Prepares the stored data for a new cycle but leaves the views as they are, so claimed rewards
// stay claimed on screen. The -1 in m_currentLatest makes SetNotice turn the badge off.
void RewardItemManager::ResetTotal() {
    m_trueInverseTime = kCycleSeconds;
    m_rewardState = std::string(IdleGameBase_PrefData::kListLength, '0');
    IdleGameBase_PrefData::SetRewardState(m_rewardState);
    m_canUpdate = false;
    m_available = 0;
    m_currentLatest = -1;
}

void RewardItemManager::SetNotice() {
    RewardNoticeCounter* counter = m_counter.get();
    if (!counter) {
        return;
    }
    // A claimable reward takes priority over any countdown. Otherwise m_currentLatest indexes the
    // next reward to fall due, and the range test covers both a reset cycle (-1) and one whose
    // last reward has come due (12).
    if (m_available > 0) {
        counter->SetRedNotice(true);
    } else if (m_currentLatest < 0 || m_currentLatest >= kRewards) {
        counter->SetRedNotice(false);
    } else {
        counter->SetCounter(static_cast<float>(m_times[static_cast<size_t>(m_currentLatest)]));
    }
}

void RewardItemManager::StoreState(int id, char state) {
    m_rewardState = IdleGameBase_PrefData::Replace(m_rewardState, id, 1, std::string(1, state));
    IdleGameBase_PrefData::SetRewardState(m_rewardState);
}
