#pragma once
// The pet bag of the running minigame: 60 slots of pet copies, stacks of equal pets, three equip slots that
// raise the coin multiplier and show on the avatar, crafting, locks and removal; amounts stored per minigame.
//
// Filled slots always occupy positions 0 to filledCount() - 1; equipped slots lie in positions 0 to 2. A lock
// protects the slot it is on: removing a pet takes the first unlocked slot of its stack in list order, and a
// slot that is emptied loses its lock. Crafting consumes a stack's slots whether they are locked or not. Copies
// that found no free slot take the slots a craft or a removal frees, strongest first.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Data/InventoryPetItem.h"
#include "game/Pet/PetBagSlot.h"
#include "game/Pet/PetItemStruct.h"

#include <array>
#include <unordered_map>
#include <vector>

class MoneyController;
class PetAssigner;
class VezezIvuDido_DataController;

class PetBag : public Component {
public:
    static constexpr int kSlots = 60;
    static constexpr int kEquipSlots = 3;
    static constexpr int kCraftAmount = 3;
    static constexpr int kMaxLevel = 2;
    static constexpr const char* PET_LOCKED = "Pet is locked! Unlock to Remove";

    // From the scene; each may be missing.
    Ref<MoneyController> m_moneyController;
    Ref<PetAssigner> m_petAssigner;
    Ref<VezezIvuDido_DataController> m_dataController;
    // Raised once at the end of every action that changed the slots, the equip and lock marks, the selection or
    // the new-pet mark, so the popup's view follows adds from elsewhere (hatching, rewards) too.
    Event<> OnChanged;

    // Builds the slots and loads the stored amounts, then equips the best three. Once per scene.
    void InitList();

    // True when every slot is filled; then the full-bag notice is shown too.
    bool IsFull();
    // Copies beyond the free slots are counted and stored but not shown. Nothing for no pet or no copies.
    void AddPetItem(PetItemStruct item, bool saving, int amountPlus);
    // Removes up to amount copies (never below 0), emptying the first matching slots in list order; locked
    // slots are skipped unless skipLocked is false.
    void RemovePetItem(PetItemStruct item, int amount, bool skipLocked = true);
    void AutoSortAndEquipPet();

    // Actions on the selected slot; each does nothing without a selected filled slot.
    void SetCurrentButton(int position);
    void EquipPet();
    void UnequipPet();
    void CraftCurrentPet();
    void RemoveCurrentPet();
    void SwitchLockCurrentPet();
    // The popup was opened: the new-pet mark goes off.
    void Show();

    const PetBagSlot& slot(int position) const { return *m_buttonList.at(static_cast<size_t>(position)); }
    const InventoryPetItem* stack(PetItemStruct item) const;
    int filledCount() const { return m_currentIndex; }
    int equippedCount() const { return m_currentEquipped; }
    int currentEmptySlot() const { return m_currentEmptySlot; }
    // The selected slot's position; -1 when none is selected or its pet has left it.
    int selected() const { return Selected() ? m_currentButton->m_currentIndex : -1; }
    bool redDot() const { return m_redDot; }

private:
    void SetButtonGraphic(PetBagSlot& slot, InventoryPetItem* item);
    void ShowHiddenCopies();
    void ReorderPets(int start);
    void SetOrder();
    void SetEquip(int index, bool isEquipped);
    int FirstUnequippedEquipSlot() const;
    int WeakestEquipSlot() const;
    void Store(const InventoryPetItem& stack);
    PetBagSlot* Selected() const;
    void Changed();

    // Holds OnChanged back until the outermost action that opened one ends, so an action redraws the view once.
    class ChangeBatch {
    public:
        explicit ChangeBatch(PetBag& bag) : m_bag(bag) { ++m_bag.m_changeDepth; }
        ~ChangeBatch();
        ChangeBatch(const ChangeBatch&) = delete;
        ChangeBatch& operator=(const ChangeBatch&) = delete;

    private:
        PetBag& m_bag;
    };

    std::array<PetBagSlot, kSlots> m_slots{};                           // made once, reused for the life of the scene
    std::vector<PetBagSlot*> m_buttonList;                              // display order: filled slots first
    std::unordered_map<PetItemStruct, InventoryPetItem> m_petItemDict;  // stacks stay, even at amount 0
    int m_currentIndex = 0;
    int m_currentEmptySlot = 0;
    PetBagSlot* m_currentButton = nullptr;
    bool m_currentButtonEmpty = true;
    int m_currentEquipped = 0;
    bool m_redDot = false;
    int m_changeDepth = 0;
    bool m_changePending = false;
};
