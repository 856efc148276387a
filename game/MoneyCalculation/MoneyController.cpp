/*
 * Holds one wallet's amounts and reports changes in a fixed order: store the value, raise
 * UpdateSaveMoney, then refresh the view if there is one. Payments and purchases both go through
 * AddToTotalMoney, so listeners already see the new total.
 */
#include "game/MoneyCalculation/MoneyController.h"

#include "game/MoneyCalculation/MoneyUIView.h"

void MoneyController::CalculatePotentialMoney() {
    const double amount = m_moneyMultiplier * CalculateBaseMoney();
    // Skipping equal amounts avoids raising the save event and redrawing the label on calls that
    // change nothing.
    if (amount != m_currentPotentialMoney) {
        SetPotentialMoney(amount);
    }
}

void MoneyController::SetPotentialMoney(double amount) {
    m_currentPotentialMoney = amount;
    UpdateSaveMoney.Invoke(this);
    if (MoneyUIView* view = m_view.get()) {
        view->OnUpdateJumpMoney(amount);
    }
}

void MoneyController::AddToTotalMoney(double money, bool setGraphic) {
    m_totalMoney += money;
    UpdateSaveMoney.Invoke(this);
    if (setGraphic) {
        UpdateView(m_totalMoney);
    }
}

void MoneyController::UpdateView(double amount) {
    if (MoneyUIView* view = m_view.get()) {
        view->OnUpdateTotalMoney(amount);
    }
}

void MoneyController::SetMultiplier(double multiplier) {
    m_moneyMultiplier = multiplier;
    if (MoneyUIView* view = m_view.get()) {
        view->OnUpdateMultiplier(multiplier);
    }
}

bool MoneyController::AttemptPurchase(double price) {
    // The negated test also catches NaN. A negative price would otherwise add money to the total.
    if (!(price >= 0)) {
        return false;
    }
    // With a total of 100, a price of 100 is paid and leaves 0, while 101 is refused.
    if (price > m_totalMoney) {
        OnPurchaseFailure.Invoke();
        return false;
    }
    AddToTotalMoney(-price, true);
    return true;
}
