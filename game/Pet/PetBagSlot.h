#pragma once
// One slot of the pet bag: the stack it shows (none when empty), its position, and its equip and lock marks.

struct InventoryPetItem;

struct PetBagSlot {
    InventoryPetItem* m_petItemData = nullptr;  // a stack of the bag that owns this slot
    int m_currentIndex = 0;
    bool m_isEquipped = false;
    bool m_isLocked = false;  // belongs to the slot, not to the stack

    bool filled() const { return m_petItemData != nullptr; }
};
