#pragma once
// The unlock holder of a scene's wings: a full record owns the wing, with confetti and the congratulation;
// a wing bought from the shop is logged.

#include "game/Data/PurchasableItemDataHolder.h"

class WingItemDataHolder : public PurchasableItemDataHolder {
public:
    void UpdateIncreaseMoney(IAdAmount& adAmount) override;
    void OnAmountFull(IAdAmount& adAmount) override;
    // Shows wing `id` full on its views; unlocks and stores nothing.
    void AutoFillWing(int id) { AutoFill(id); }
};
