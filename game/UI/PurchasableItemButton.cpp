/*
 * Keeps a shop button's owned state, which is set outright by InitId or reached through progress
 * in OnUpdateAdAmount. Both routes hide the lock, but only the second announces a purchase.
 */
#include "game/UI/PurchasableItemButton.h"

#include "engine/core/GameObject.h"
#include "game/Data/ShopItem.h"
#include "utilities/UI/ButtonEffectLogic.h"

void PurchasableItemButton::InitButton(const DisplayItem* item) {
    // Added first, so a click tells the list which button it came from before it shows the item.
    if (m_selectButton) {
        m_selectButton->onClick.AddListener(*this, [this] { OnShopClickAction.Invoke(*this); });
    }
    ListDisplayItemButton::InitButton(item);
    // Null when the item is not a ShopItem; such a button can still unlock but announces nothing.
    m_shopItemData = dynamic_cast<const ShopItem*>(item);
}

void PurchasableItemButton::InitId(int id, bool unlocked) {
    m_itemId = id;
    m_isPurchased = unlocked;
    if (m_lockedGraphics) {
        m_lockedGraphics->SetActive(!unlocked);
    }
}

void PurchasableItemButton::OnUpdateAdAmount(int amount, int maxAmount) {
    // Ends progress for an owned item, so the purchase is announced only once.
    if (m_isPurchased) {
        return;
    }
    m_currentAmount = amount;
    m_maxAmount = maxAmount;
    // With a maximum of 3, an amount of 2 is only stored, while 3 unlocks.
    if (amount < maxAmount) {
        return;
    }
    m_isPurchased = true;
    if (m_lockedGraphics) {
        m_lockedGraphics->SetActive(false);
    }
    if (m_shopItemData != nullptr) {
        OnItemBoughtAction.Invoke(*m_shopItemData);
    }
}

void PurchasableItemButton::OnDestroy() { m_onDestroyed.Invoke(*this); }
