#pragma once
// The unlock holder of a scene's skins: a full record owns the skin, with confetti and the congratulation.

#include "game/Data/PurchasableItemDataHolder.h"

class SkinItemDataHolder : public PurchasableItemDataHolder {
public:
    void UpdateIncreaseMoney(IAdAmount& adAmount) override;
    void OnAmountFull(IAdAmount& adAmount) override;
    // Shows skin `id` full on its views; unlocks and stores nothing.
    void AutoFillSkin(int id) { AutoFill(id); }
};
