#pragma once
// The skin shop: a free skin unlocks after its number of watched ads, a priced one after one watched ad paid
// for in coins; the panel under the preview shows the ad progress.

#include "game/UI/ShopListDisplayPopup.h"

#include <memory>

class SO_ShopData;

class SkinShopListDisplayPopup : public ShopListDisplayPopup {
public:
    std::shared_ptr<const SO_ShopData> m_shopItemDataSO;
    Ref<GameObject> m_moneyBuy;  // coin-payment panel
    Ref<GameObject> m_adWatch;   // ad panel
    Ref<Text> m_adAmount;

    void InitList() override;
    void DisplayData(const DisplayItem* item) override;
    // Shows an ad; a priced skin takes its coins only when the ad completes.
    void AttemptBuyItem() override;
    void OnItemBuying() override;
    void SetCurrentItem() override;
    bool IsItemUnlocked(const ShopItem& shopItem) override;
    bool IsItemSelected(const ShopItem& shopItem) override;

    void SetAdText(int a, int b);

protected:
    // Only checks that the coins are there (the wallet reports a refusal); they are taken with the ad.
    bool PayBeforeStep(const ShopItem& item) override;

private:
    void ShowDisplayedProgress();
};
