#pragma once
// The wing shop: a wing takes its coin price (which may be 0) and unlocks at once; the details area shows
// the climb speed it adds.

#include "engine/math/Color.h"
#include "game/UI/ShopListDisplayPopup.h"

#include <array>
#include <memory>

class SO_WingShopData;

class WingShopListDisplayPopup : public ShopListDisplayPopup {
public:
    // The item-name tiers of both shops: white, gold, cyan.
    static const std::array<Color, 3> m_colrs;

    std::shared_ptr<const SO_WingShopData> m_shopItemDataSO;
    Ref<GameObject> m_infoZone;  // details area, shown while a wing is displayed
    Ref<Text> m_plusSpeed;

    void InitList() override;
    void DisplayData(const DisplayItem* item) override;
    void SetCurrentItem() override;
    bool IsItemUnlocked(const ShopItem& shopItem) override;
    bool IsItemSelected(const ShopItem& shopItem) override;
};
