#pragma once
// A shop list button: shows a skin or wing, its lock while not owned, and is a progress view of the item's
// unlock holder, so an unlock anywhere marks it bought.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Data/IAdAmount.h"
#include "game/UI/ListDisplayItemButton.h"

#include <string>

class GameObject;
struct ShopItem;

class PurchasableItemButton : public ListDisplayItemButton, public IAdAmount {
public:
    Ref<GameObject> m_lockedGraphics;
    // Raised on click with this button, before OnClickAction reports the item.
    Event<PurchasableItemButton&> OnShopClickAction;
    // Raised once, when the button sees its item become owned.
    Event<const ShopItem&> OnItemBoughtAction;
    // Not owned: the scene's catalogue holds it.
    const ShopItem* m_shopItemData = nullptr;
    int m_itemId = 0;
    bool m_isPurchased = false;
    int m_currentAmount = 0;
    int m_maxAmount = 0;

    void InitButton(const DisplayItem* item) override;
    // The lock shows exactly while the item is not owned.
    void InitId(int id, bool unlocked);

    std::string ItemName() const final { return {}; }
    int ItemId() const final { return m_itemId; }
    Event<IAdAmount&>& OnIncrease() final { return m_onIncrease; }
    Event<IAdAmount&>& OnReset() final { return m_onReset; }
    Event<IAdAmount&>& OnDestroyed() final { return m_onDestroyed; }
    void OnUpdateAdAmount(int amount, int maxAmount) final;
    bool IsShopButton() const final { return true; }

    // Leaves the holder, which outlives the list at scene end.
    void OnDestroy() override;

private:
    Event<IAdAmount&> m_onIncrease;
    Event<IAdAmount&> m_onReset;
    Event<IAdAmount&> m_onDestroyed;
};
