/*
 * Charges the coin wallet first and calls BuyItem only once paid; without a wallet nothing is
 * sold.
 */
#include "game/PurchasableZone/BaseMoneyZone.h"

#include "game/MoneyCalculation/HeightMoneyController.h"

void BaseMoneyZone::UnlockDone() {
    HeightMoneyController* wallet = HeightMoneyController::Instance.get();
    if (wallet != nullptr && wallet->AttemptPurchase(static_cast<double>(m_price))) {
        BuyItem();
    }
}
