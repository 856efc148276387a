/*
 * Keeps one live coin wallet reachable through Instance and supplies the height-based amount that
 * MoneyController multiplies into potential money.
 */
#include "game/MoneyCalculation/HeightMoneyController.h"

#include "engine/core/GameObject.h"

void HeightMoneyController::Awake() {
    if (Instance && Instance.get() != this && !Instance->IsDestroyRequested()) {
        Destroy(&gameObject());
        return;
    }
    Instance = this;
}

double HeightMoneyController::CalculateBaseMoney() {
    if (m_currentHeight < kLowestPayingHeight) {
        return 0;
    }
    // Height 50 with map multiplier 2 and 10 height per coin gives 50 * 2 / 10 = 10 coins.
    const float base = m_currentHeight * m_mapMultiplier / m_heightPerMoney;
    return static_cast<double>(base);
}
