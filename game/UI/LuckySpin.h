#pragma once
// The lucky spin: a wheel of reward slots turned by a stored spin, a rewarded ad or a spin bought with gems.
//
// The slot is drawn before the wheel turns and paid when the turn ends. A spin that is spent but not yet paid
// is paid at once if the turn ends early (the popup's object turns off or the scene ends mid-turn), so
// leaving mid-spin loses nothing.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/UI/RewardItemData_SO.h"
#include "utilities/UI/BasePopup.h"

#include <memory>
#include <vector>

class ArrowSpin;
class Image;
class MoneyController;
class RewardItemManager;
class Text;
class Transform;

class LuckySpin : public BasePopup {
public:
    static constexpr int kSpinsPerPurchase = 10;
    static constexpr const char* kNoSpinLeft = "NO SPIN LEFT!";
    static constexpr const char* kSpinEvent = "climb_lucky_spin";
    static constexpr const char* kAdSpinEvent = "rw_climb_free_spin";
    static constexpr const char* kBuySpinEvent = "climb_buy_spin_with_gem";
    static constexpr float kMinTurnSeconds = 4.0f;
    static constexpr float kMaxTurnSeconds = 5.0f;

    // From the scene.
    std::shared_ptr<const RewardItemData_SO> m_rewardData;  // one reward per slot, in slot order
    std::vector<Ref<Image>> m_rewards;                      // slot icons; their number is the number of slots
    std::vector<Ref<Text>> m_amountDisplays;
    Ref<Transform> m_spinPanel;  // the wheel, turned about z
    float m_imageDistance = 0;
    float m_textDistance = 0;
    Ref<RewardItemManager> m_rewardPopup;
    Ref<ButtonEffectLogic> m_spin;
    Ref<ButtonEffectLogic> m_freeSpin;
    Ref<ButtonEffectLogic> m_getMoreSpins;
    int m_gemCost = 0;  // price of ten spins
    Ref<Text> m_gemCostDisplay;
    Ref<Text> m_amountLeftText;
    Ref<MoneyController> m_gemController;
    Ref<ArrowSpin> m_arrow;

    bool m_isSpinning = false;
    bool m_spinOwed = false;  // the running turn was paid with a stored spin not yet taken off the count
    int m_selected = 0;

    // The slot a draw of 0..99 selects: the first whose chance exceeds what is left of the draw; slot 0 when the
    // chances leave the draw uncovered.
    static int SelectSlot(int draw, const std::vector<int>& chances);
    // The wheel's final angle for `slot` of `slots` after `rounds` full turns.
    static int TargetAngle(int slot, int slots, int rounds);
    // Spins left of the running minigame.
    static int SpinsLeft();

    void Awake() override;
    void OnDisable() override;
    void Show() override;
    // Keeps the amounts upright while the wheel turns under them.
    void LateUpdate() override;
    // Closes only when no spin is running.
    void Hide() override;

    void AttemptSpin();
    void AdSpin();
    void GetMoreSpins();
    // Lays the slots out on the wheel: slot 0 at the top, the others following clockwise; icons turn with their
    // slot, amounts stay upright.
    void ArrangeImages();
    // The wheel's current turn, while spinning.
    const Tween& spinTween() const { return m_spinTween; }

private:
    void InitRewards();
    void WriteSpinsLeft();
    void StartSpin();
    void DeliverReward();
    std::vector<int> Chances() const;

    Tween m_spinTween;
    float m_targetAngle = 0;
};
