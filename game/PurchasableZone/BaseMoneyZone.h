#pragma once
// A world zone that sells its item for coins when the player walks in.

#include "game/PurchasableZone/BasePurchasableZone.h"

#include <cstdint>

class BaseMoneyZone : public BasePurchasableZone {
public:
    int64_t m_price = 0;

    // Asks the scene's coin wallet for the price (it reports a refusal itself); paid, the item is bought.
    void UnlockDone() override;
    virtual void BuyItem() {}
};
