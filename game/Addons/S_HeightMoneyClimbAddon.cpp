/*
 * Feeds the slope climber's height to the coin wallet. The climb's state event sets a flag, Update
 * polls the height while that flag is set, and both routes end in SetCurrentHeight, which drops
 * unchanged heights.
 */
#include "game/Addons/S_HeightMoneyClimbAddon.h"

#include "engine/core/Debug.h"
#include "engine/physics/ICharacterMotor.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/States/SlideClimb.h"

void S_HeightMoneyClimbAddon::Awake() {
    m_heightMoneyController = GetComponent<HeightMoneyController>();
    SlideClimb* climb = m_climbState.get();
    if (!climb || !m_heightMoneyController) {
        Debug::LogError("S_HeightMoneyClimbAddon: no coin wallet on its object or no climb state set");
        return;
    }
    climb->OnStateChanged().AddListener(*this, [this](bool isClimbing) { OnClimbStateSwitched(isClimbing); });
}

void S_HeightMoneyClimbAddon::Update() {
    if (m_isClimbing) {
        SetCurrentHeight();
    }
}

void S_HeightMoneyClimbAddon::OnClimbStateSwitched(bool isClimbing) {
    m_isClimbing = isClimbing;
    // Pushing on both edges also records the height at which the climb ended, since Update stops
    // polling from then on.
    SetCurrentHeight();
}

void S_HeightMoneyClimbAddon::SetCurrentHeight() {
    const SlideClimb* climb = m_climbState.get();
    const ICharacterMotor* motor = climb ? climb->Motor() : nullptr;
    HeightMoneyController* wallet = m_heightMoneyController.get();
    if (!motor || !wallet) {
        return;
    }
    const float height = motor->TransientPosition.y;
    if (height == m_currentHeight) {
        return;
    }
    m_currentHeight = height;
    // The wallet gets the new height before it is told to recalculate, so the amount is not worked
    // out from the previous one.
    wallet->m_currentHeight = height;
    wallet->CalculatePotentialMoney();
}
