/*
 * On a ground hit from the flight's state graph, moves the flight wallet's potential amount to the
 * coin animator, which pays it out.
 */
#include "game/Addons/SpaceLandingReceiveAddon.h"

#include "engine/core/Debug.h"
#include "game/Effects/PlayerGroundCrackSetter.h"
#include "game/Initializer/FlyToSpaceStateMachineInitializer.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"
#include "game/MoneyCalculation/SpaceMoneyController.h"

void SpaceLandingReceiveAddon::Awake() {
    // The crack setter is not required here: without it, landings still pay, just without the
    // crack.
    FlyToSpaceStateMachineInitializer* graph = m_stateIniter.get();
    if (!graph || !m_spaceMoney || !m_coinAnimator) {
        Debug::LogError(
            "SpaceLandingReceiveAddon: the state graph, the flight's wallet or the coin animator is not set");
        return;
    }
    graph->OnGroundHitEvent.AddListener(*this, [this] { LandingEvent(); });
}

void SpaceLandingReceiveAddon::LandingEvent() {
    SpaceMoneyController* flight = m_spaceMoney.get();
    MoneyReceiveAnimator* animator = m_coinAnimator.get();
    if (!flight || !animator || flight->m_currentPotentialMoney < 1) {
        return;
    }
    if (PlayerGroundCrackSetter* crack = m_crackSetter.get()) {
        crack->EnableCrack();
    }
    // Copied before the reset, which clears the wallet's value. With 40 earned, the wallet is
    // emptied and the animator gets 40; a second ground hit then finds less than 1 and returns
    // early.
    const double amount = flight->m_currentPotentialMoney;
    flight->ResetPotentialMoney();
    animator->StartAnimate(amount);
}
