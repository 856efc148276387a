#include "game/PurchasableZone/BaseMoneyZone.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/MoneyCalculation/HeightMoneyController.h"

void BaseMoneyZone::UnlockDone() {
    // The price and what it buys are kept together or not at all.
    const PlayerPrefs::Action purchase;
    HeightMoneyController* wallet = HeightMoneyController::Instance.get();
    if (wallet != nullptr && wallet->AttemptPurchase(static_cast<double>(m_price))) {
        BuyItem();
    }
}
