#pragma once
// Pays an amount into a wallet with a burst of coin images that fly into the wallet's counter while the counter
// counts up from the old total to the new one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"

#include <vector>

class MoneyController;
class Transform;

class MoneyReceiveAnimator : public Component {
public:
    static constexpr float kScatterRadius = 400;
    static constexpr float kScatterSeconds = 0.3f;
    static constexpr float kFlightSeconds = 1;
    static constexpr float kFlightStagger = 0.05f;

    // From the scene.
    Ref<Transform> m_moneyTarget;                 // the counter's icon; it pulses when a coin arrives
    Ref<MoneyController> m_controller;            // the wallet that is paid
    std::vector<Ref<Transform>> m_moneyGraphics;  // the coin images, children of one parent, hidden when idle
    int m_increasePhases = 30;
    float m_increaseTime = 3;
    bool m_playSound = false;

    double m_beforeAmount = 0;  // counts up during the animation
    double m_afterAmount = 0;

    void Awake() override;

    // Adds the amount to the wallet (saved at once) and plays the animation from the old to the new total.
    void StartAnimate(double amount);
    // Plays the animation from m_beforeAmount to m_afterAmount, set by the caller; restarts a running one.
    void AnimateMoneyReceive();

    bool IsAnimating() const;
    bool IsCounting() const;

private:
    Routine MoneyGraphicRoutine();
    Routine MoneyIncreaseRoutine();
    void CoinArrived(size_t index);
    WaitForSeconds StepWait() const;

    std::vector<Tween> m_motionHandleList;
    WaitForSeconds m_wfs{0.1f};
    Coroutine m_moneyGraphicRoutine;
    Coroutine m_moneyIncreaseRoutine;
};
