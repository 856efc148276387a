/*
 * Pays the wallet first and then plays the matching animation, so the total does not depend on the
 * animation finishing. StartAnimate records the totals before and after, and MoneyGraphicRoutine
 * scatters the coin images, waits for them, starts MoneyIncreaseRoutine and sends the coins to the
 * icon. The two routines run side by side from there: coins hide as they land while the label
 * counts up. m_beforeAmount doubles as the running value of the count.
 */
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileAlive.h"
#include "engine/tween/TransformTweens.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/Yielder.h"

#include <algorithm>

void MoneyReceiveAnimator::Awake() {
    m_motionHandleList.assign(m_moneyGraphics.size(), Tween());
    m_wfs = StepWait();
}

WaitForSeconds MoneyReceiveAnimator::StepWait() const {
    // With the defaults this is 3 s / 30 phases = 0.1 s per step. Zero or negative phases give no
    // wait instead of a division by zero.
    return WaitForSeconds(m_increasePhases > 0 ? m_increaseTime / static_cast<float>(m_increasePhases) : 0.0f);
}

void MoneyReceiveAnimator::StartAnimate(double amount) {
    MoneyController* wallet = m_controller.get();
    if (!wallet) {
        return;
    }
    m_beforeAmount = wallet->m_totalMoney;
    // The label is left alone (false) because it would otherwise jump to the new total before the
    // count begins.
    wallet->AddToTotalMoney(amount, false);
    m_afterAmount = wallet->m_totalMoney;
    AnimateMoneyReceive();
}

void MoneyReceiveAnimator::AnimateMoneyReceive() {
    // Both routines must stop before a restart, or an old count would go on advancing the same
    // m_beforeAmount and label.
    StopCoroutine(m_moneyGraphicRoutine);
    StopCoroutine(m_moneyIncreaseRoutine);
    m_moneyGraphicRoutine = StartCoroutine(MoneyGraphicRoutine());
}

// Turns false once the flights have been launched, not when the coins land, since the routine does
// not wait for them.
bool MoneyReceiveAnimator::IsAnimating() const { return m_moneyGraphicRoutine.IsRunning(); }

// Stays false during the scatter, and is already true during the one-second pause before the first
// step.
bool MoneyReceiveAnimator::IsCounting() const { return m_moneyIncreaseRoutine.IsRunning(); }

Routine MoneyReceiveAnimator::MoneyGraphicRoutine() {
    if (MoneyController* wallet = m_controller.get()) {
        wallet->UpdateView(m_beforeAmount);
    }
    // The image list may have changed since Awake; the handles are indexed in parallel with it.
    m_motionHandleList.resize(m_moneyGraphics.size());
    Tween lastScatter;
    for (size_t i = 0; i < m_moneyGraphics.size(); ++i) {
        Transform* coin = m_moneyGraphics[i].get();
        if (!coin) {
            continue;
        }
        coin->gameObject().SetActive(true);
        // Stops a tween left from an earlier run, which would otherwise keep moving the same coin.
        m_motionHandleList[i].Kill();
        const Vector2 point = Random::insideUnitCircle();
        const Vector3 end(kScatterRadius * point.x, kScatterRadius * point.y, 0);
        Ref<Transform> target(coin);
        m_motionHandleList[i] = Tween::FromTo<Vector3>(
                                    Vector3(0), end,
                                    [target](Vector3 p) {
                                        if (target)
                                            target->SetLocalPosition(p);
                                    },
                                    kScatterSeconds)
                                    .SetEase(Ease::InQuad)
                                    .SetLink(coin->gameObject());
        lastScatter = m_motionHandleList[i];
    }
    // The scatter tweens start together and last equally long, so waiting for the last one covers
    // them all. With no coin images there is nothing to wait for and the count starts at once.
    if (lastScatter.valid()) {
        co_await lastScatter;
    }
    m_moneyIncreaseRoutine = StartCoroutine(MoneyIncreaseRoutine());
    const Transform* first = m_moneyGraphics.empty() ? nullptr : m_moneyGraphics.front().get();
    const Transform* parent = first ? first->parent() : nullptr;
    Vector3 target(0);
    if (const Transform* icon = m_moneyTarget.get()) {
        // LocalMove works in the parent's space, so the icon's world position is converted first.
        // The first image's parent is used for all coins, which is why they must share one.
        target = parent ? parent->InverseTransformPoint(icon->position()) : icon->position();
    }
    for (size_t i = 0; i < m_moneyGraphics.size(); ++i) {
        Transform* coin = m_moneyGraphics[i].get();
        if (!coin) {
            continue;
        }
        m_motionHandleList[i].Kill();
        // Coin 0 leaves at once and lands after 1 s; coin 3 waits 3 * 0.05 = 0.15 s and lands at
        // 1.15 s.
        m_motionHandleList[i] = Tweens::LocalMove(*coin, target, kFlightSeconds)
                                    .SetEase(Ease::InQuart)
                                    .SetDelay(static_cast<float>(i) * kFlightStagger)
                                    .OnComplete(WhileAlive(*this, [this, i] { CoinArrived(i); }))
                                    .SetLink(coin->gameObject());
    }
}

void MoneyReceiveAnimator::CoinArrived(size_t index) {
    if (m_playSound) {
        if (AudioManager* audio = AudioManager::Instance.get()) {
            audio->PlayCollectSound();
        }
    }
    if (index < m_moneyGraphics.size() && m_moneyGraphics[index]) {
        m_moneyGraphics[index]->gameObject().SetActive(false);
    }
    if (Transform* icon = m_moneyTarget.get()) {
        Ref<Transform> target(icon);
        // Two yoyo loops of 0.1 s grow the icon to 1.2 and bring it back to 1, for 0.2 s in total.
        Tween::FromTo<Vector3>(
            Vector3(1), Vector3(1.2f),
            [target](Vector3 s) {
                if (target)
                    target->SetLocalScale(s);
            },
            0.1f)
            .SetLoops(2, LoopType::Yoyo)
            .SetLink(icon->gameObject());
    }
}

Routine MoneyReceiveAnimator::MoneyIncreaseRoutine() {
    // Going from 100 to 160 in 30 phases gives steps of 2. A gain of 5 would give 5 / 30, so the
    // minimum of 1 applies and the count ends after 5 steps. The inner max guards against dividing
    // by zero phases.
    const double step = std::max(1.0, (m_afterAmount - m_beforeAmount) / std::max(1, m_increasePhases));
    m_wfs = StepWait();  // the phases may have been set after creation
    // This pause is as long as one coin flight, so the number begins to rise about when the first
    // coin lands.
    co_await Yielder::Get(1.0f);
    while (m_beforeAmount < m_afterAmount) {
        // The min keeps the last step from overshooting, so the label ends exactly on
        // m_afterAmount. An amount of zero or less never enters the loop.
        m_beforeAmount = std::min(m_afterAmount, m_beforeAmount + step);
        if (MoneyController* wallet = m_controller.get()) {
            wallet->UpdateView(m_beforeAmount);
        }
        co_await m_wfs;
    }
}
