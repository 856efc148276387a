/*
 * Derives the base amount from the peak height of a flight.
 */
#include "game/MoneyCalculation/SpaceMoneyController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void SpaceMoneyController::OnLaunchStateChanged(bool flying) {
    m_isFlying = flying;
    if (flying) {
        // Starting at -1 lets a height of 0 count as the first peak.
        m_cachedY = -1;
        m_cachedBaseMoney = 0;
    }
}

void SpaceMoneyController::FixedUpdate() {
    if (m_isFlying) {
        CalculatePotentialMoney();
    }
}

double SpaceMoneyController::CalculateBaseMoney() {
    const GameObject* launch = m_spaceJumpObject.get();
    if (!launch) {
        return m_cachedBaseMoney;
    }
    const float y = launch->transform().position().y;
    // Below the peak the earlier amount stands: at 10 per coin, a peak of 250 gives 25, and
    // falling to 180 keeps it.
    if (y < m_cachedY) {
        return m_cachedBaseMoney;
    }
    m_cachedY = y;
    m_cachedBaseMoney = static_cast<double>(y) / m_heightPerMoney;
    return m_cachedBaseMoney;
}
