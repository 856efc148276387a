/*
 * Pays out the potential amount on landing and hands the animator the wallet's total from before
 * and after the payment.
 */
#include "game/MoneyCalculation/ReceiveMoneyScript.h"

#include "game/Effects/PlayerGroundCrackSetter.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/MoneyCalculation/MoneyReceiveAnimator.h"

void ReceiveMoneyScript::FallEvent() {
    MoneyReceiveAnimator* animator = m_animator.get();
    MoneyController* wallet = animator ? animator->m_controller.get() : nullptr;
    if (!wallet || wallet->m_currentPotentialMoney < 1) {
        return;
    }
    if (PlayerGroundCrackSetter* crack = m_crackSetter.get()) {
        crack->EnableCrack();
    }
    animator->m_beforeAmount = wallet->m_totalMoney;
    wallet->AddPotentialMoney(false);
    animator->m_afterAmount = wallet->m_totalMoney;
    animator->AnimateMoneyReceive();
    // Must come after AddPotentialMoney: clearing the potential amount earlier would leave nothing
    // to pay.
    wallet->ResetPotentialMoney();
}
