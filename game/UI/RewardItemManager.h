#pragma once
// The timed rewards popup: twelve rewards that fall due within a play hour, stored per minigame, and the one
// operation that grants a reward of any kind (used by the lucky spin and the free offers too).
//
// Play time is counted in whole seconds of game time from the scene's own start: while the popup is open one
// second per frame at most, and at each opening the whole gap since the last count. Whether a reward is
// claimable or claimed is judged from its own view, so the end of a cycle never turns claimed rewards back into
// "Claim!".

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/UI/RewardInfo.h"
#include "game/UI/RewardItemData_SO.h"
#include "utilities/UI/BasePopup.h"

#include <array>
#include <memory>
#include <string>

class EggHatcher;
class MoneyController;
class MoneyReceiveAnimator;
class RewardItemAddon;
class RewardNoticeCounter;
class Transform;

class RewardItemManager : public BasePopup {
public:
    static constexpr int kRewards = 12;
    static constexpr int kCycleSeconds = 3600;
    // The lowest the cycle clock is kept at: a whole cycle overdue.
    static constexpr int kClockFloor = -kCycleSeconds;
    static constexpr const char* kTakeRewardEvent = "climb_take_reward_";
    // Counted seconds at which each reward falls due.
    static constexpr std::array<int, kRewards> kDueMarks = {0,    150,  300,  450,  600,  900,
                                                            1200, 1500, 1800, 2400, 3000, 3600};

    // From the scene.
    Prefab m_template;  // one reward view: an object with a RewardItemAddon
    Ref<Transform> m_contentTransform;
    std::shared_ptr<const RewardItemData_SO> m_rewardData;
    Ref<MoneyController> m_coin;
    Ref<MoneyController> m_cup;
    Ref<MoneyReceiveAnimator> m_coinAnim;
    Ref<MoneyReceiveAnimator> m_gemAnim;
    Ref<EggHatcher> m_petPopup;
    Ref<RewardNoticeCounter> m_counter;

    int m_trueInverseTime = kCycleSeconds;
    int m_nextTime = 0;
    std::array<int, kRewards> m_times{};
    std::array<Ref<RewardItemAddon>, kRewards> m_items;
    std::string m_rewardState;
    int total = kRewards;
    int m_available = 0;
    int m_currentLatest = -1;
    bool m_canUpdate = true;

    // Grants one reward: the congratulation sound, then coins or gems with their animation, a pet, or cups.
    void AssignReward(const RewardInfo& info);
    // Run once by the in-game canvas's popup manager before the scene's first frame.
    void Init();
    void Show() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetTimeOnItem(int id, int t);
    void CountSeconds(int seconds);
    void TakeReward(int id);
    void ResetTotal();
    void SetNotice();
    void StoreState(int id, char state);
    void Confetti();

    bool m_initialised = false;
};
