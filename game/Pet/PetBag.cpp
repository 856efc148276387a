/*
 * Keeps the bag as a list of pointers into a fixed slot array, so sorting, swapping and emptying
 * move pointers while a slot keeps its address, its lock and any selection on it. Slots point at
 * stacks in a map that never erases an entry, and m_currentIndex marks where the filled part of
 * the list ends. Adding, removing, crafting and equipping edit that list, then rewrite each slot's
 * position. SetEquip passes equip changes on to the wallet multiplier and the avatar models, Store
 * writes amounts, and Changed tells listeners, once per batch.
 */
#include "game/Pet/PetBag.h"

#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/PetItem.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/Pet/PetAssigner.h"
#include "utilities/UI/UINotify.h"

#include <algorithm>

void PetBag::InitList() {
    // Loading calls AddPetItem once per stored stack and each call reports a change; the batch
    // folds them into one event when InitList returns.
    const ChangeBatch batch(*this);
    m_buttonList.clear();
    for (PetBagSlot& slot : m_slots) {
        slot = PetBagSlot{};
        slot.m_currentIndex = static_cast<int>(m_buttonList.size());
        m_buttonList.push_back(&slot);
    }
    const VezezIvuDido_DataController* data = m_dataController.get();
    if (data && data->m_petData) {
        const std::vector<PetItem>& pets = data->m_petData->m_petItems;
        // A catalogue longer than kPetIds is cut here, so id stays within both the catalogue and
        // the range of stored ids.
        const size_t ids = std::min(pets.size(), static_cast<size_t>(VezezIvuDido_DataController::kPetIds));
        for (size_t id = 0; id < ids; ++id) {
            for (int level = 0; level < VezezIvuDido_DataController::kPetLevels; ++level) {
                const int amount = data->m_petSave[id][static_cast<size_t>(level)];
                if (amount > 0) {
                    // Not saved again, since the amount has just come from the store.
                    AddPetItem({&pets[id], level}, false, amount);
                }
            }
        }
    }
    m_currentEmptySlot = 0;
    AutoSortAndEquipPet();
    m_currentButton = nullptr;
    m_currentButtonEmpty = true;
    Changed();
}

bool PetBag::IsFull() {
    const bool full = m_currentIndex >= static_cast<int>(m_buttonList.size());
    if (full && UINotify::Instance) {
        UINotify::Instance->NotifyBag();
    }
    return full;
}

// Null means the pet was never added at that level; a stack that was used up is still returned,
// with amount 0.
const InventoryPetItem* PetBag::stack(PetItemStruct item) const {
    const auto it = m_petItemDict.find(item);
    return it == m_petItemDict.end() ? nullptr : &it->second;
}

void PetBag::AddPetItem(PetItemStruct item, bool saving, int amountPlus) {
    if (!item.m_petItem || amountPlus <= 0 || item.m_level < 0 || item.m_level > kMaxLevel) {
        return;
    }
    // An existing stack is reused, even one at amount 0. Slots may keep the stack's address
    // because growth of an unordered_map does not move its elements.
    auto [it, created] = m_petItemDict.try_emplace(item, *item.m_petItem, item.m_level, 0);
    InventoryPetItem& stack = it->second;
    stack.m_amount += amountPlus;
    // With 58 of 60 slots filled, adding 5 copies fills two slots and raises the amount by 5;
    // ShowHiddenCopies places the other three once slots are free.
    for (int i = 0; i < amountPlus && m_currentIndex < static_cast<int>(m_buttonList.size()); ++i) {
        SetButtonGraphic(*m_buttonList[static_cast<size_t>(m_currentIndex)], &stack);
        ++m_currentIndex;
    }
    m_redDot = true;
    if (saving) {
        Store(stack);
    }
    Changed();
}

void PetBag::RemovePetItem(PetItemStruct item, int amount, bool skipLocked) {
    const auto it = m_petItemDict.find(item);
    if (it == m_petItemDict.end() || amount <= 0) {
        return;
    }
    InventoryPetItem& stack = it->second;
    stack.m_amount = std::max(0, stack.m_amount - amount);
    // Matching slots are collected first and moved afterwards, because erasing during the walk
    // would shift the positions still to be visited.
    std::vector<PetBagSlot*> taken;
    for (int position = 0; position < m_currentIndex && static_cast<int>(taken.size()) < amount; ++position) {
        PetBagSlot* slot = m_buttonList[static_cast<size_t>(position)];
        if (slot->m_petItemData != &stack || (skipLocked && slot->m_isLocked)) {
            continue;
        }
        if (slot->m_isEquipped) {
            // Must run while the slot still holds its pet: SetEquip reads the pet's multiplier to
            // take it off the wallet.
            SetEquip(position, false);
            m_currentEmptySlot = position;
        }
        taken.push_back(slot);
    }
    // Each emptied slot goes to the end of the list, so the filled ones close up. Taking both A
    // from A, B, A, C leaves B, C in front, and the filled count drops from 4 to 2.
    for (PetBagSlot* slot : taken) {
        SetButtonGraphic(*slot, nullptr);
        m_buttonList.erase(std::find(m_buttonList.begin(), m_buttonList.end(), slot));
        m_buttonList.push_back(slot);
        --m_currentIndex;
    }
    SetOrder();
    Store(stack);
    Changed();
}

void PetBag::AutoSortAndEquipPet() {
    // Comes before the sort so that a copy without a slot can compete for an equip position.
    ShowHiddenCopies();
    // SetEquip works by position, so the old pets are unequipped before the sort moves them;
    // afterwards their multipliers could no longer be matched to the positions.
    for (int i = 0; i < kEquipSlots; ++i) {
        SetEquip(i, false);
    }
    ReorderPets(0);
    for (int i = 0; i < std::min(m_currentIndex, kEquipSlots); ++i) {
        SetEquip(i, true);
    }
    // With two pets this gives 2, the next free equip position; with three or more it gives -1.
    m_currentEmptySlot = FirstUnequippedEquipSlot();
    Changed();
}

void PetBag::SetCurrentButton(int position) {
    if (position < 0 || position >= static_cast<int>(m_buttonList.size())) {
        m_currentButton = nullptr;
        m_currentButtonEmpty = true;
    } else {
        m_currentButton = m_buttonList[static_cast<size_t>(position)];
        m_currentButtonEmpty = !m_currentButton->filled();
    }
    Changed();
}

void PetBag::Show() {
    m_redDot = false;
    Changed();
}

PetBagSlot* PetBag::Selected() const {
    // A removal empties slots under the selection; an emptied slot counts as no selection.
    return m_currentButtonEmpty || !m_currentButton->filled() ? nullptr : m_currentButton;
}

void PetBag::EquipPet() {
    PetBagSlot* selected = Selected();
    if (!selected || selected->m_isEquipped) {
        return;
    }
    // A negative value means all three equip positions are taken, so the weakest equipped pet
    // gives way.
    if (m_currentEmptySlot < 0) {
        m_currentEmptySlot = WeakestEquipSlot();
    }
    // A removal elsewhere can leave the free equip position past the filled ones: equip in place then.
    const int target = m_currentEmptySlot < m_currentIndex ? m_currentEmptySlot : selected->m_currentIndex;
    // Does nothing if the target is free; otherwise the pet there leaves the wallet and the avatar
    // before the swap.
    SetEquip(target, false);
    const int from = selected->m_currentIndex;
    if (from != target) {
        std::swap(m_buttonList[static_cast<size_t>(from)], m_buttonList[static_cast<size_t>(target)]);
        SetOrder();
    }
    SetEquip(target, true);
    m_currentEmptySlot = FirstUnequippedEquipSlot();
    // Only positions from 3 on are sorted, so the replaced pet finds its rank without disturbing
    // the equipped ones.
    ReorderPets(kEquipSlots);
    // The sort moves pointers, not slots, so the selected slot still knows its new position. This
    // call also raises the action's change event.
    SetCurrentButton(selected->m_currentIndex);
}

void PetBag::UnequipPet() {
    PetBagSlot* selected = Selected();
    if (!selected || !selected->m_isEquipped) {
        return;
    }
    // The slot stays where it is; its position is remembered so that the next EquipPet fills it.
    m_currentEmptySlot = selected->m_currentIndex;
    SetEquip(selected->m_currentIndex, false);
    SetCurrentButton(selected->m_currentIndex);
}

void PetBag::CraftCurrentPet() {
    PetBagSlot* selected = Selected();
    if (!selected) {
        return;
    }
    const InventoryPetItem& stack = *selected->m_petItemData;
    if (stack.m_amount < kCraftAmount || stack.m_level >= kMaxLevel) {
        return;
    }
    // Copied before the removal, which can empty the selected slot.
    const PetItemStruct key{stack.m_petItem, stack.m_level};
    // Declared before the preferences action, so it is destroyed after it: listeners hear of the
    // craft only once that action has ended. The four change reports below become one event.
    const ChangeBatch batch(*this);
    // The pets used up and the pet made are kept together.
    const PlayerPrefs::Action craft;
    // Removing before adding makes room in a full bag: 60 filled slots drop to 57, and the new pet
    // takes position 57 before the sort.
    RemovePetItem(key, kCraftAmount, false);
    AddPetItem({key.m_petItem, key.m_level + 1}, true, 1);
    AutoSortAndEquipPet();
    SetCurrentButton(m_currentIndex - 1);
}

void PetBag::RemoveCurrentPet() {
    PetBagSlot* selected = Selected();
    if (!selected) {
        return;
    }
    if (selected->m_isLocked) {
        if (UINotify::Instance) {
            UINotify::Instance->Notify(PET_LOCKED);
        }
        return;
    }
    const InventoryPetItem& stack = *selected->m_petItemData;
    const ChangeBatch batch(*this);
    const PlayerPrefs::Action removal;
    RemovePetItem({stack.m_petItem, stack.m_level}, 1);
    AutoSortAndEquipPet();
    // If the last pet has gone, position 0 is an empty slot and nothing counts as selected.
    SetCurrentButton(0);
}

void PetBag::SwitchLockCurrentPet() {
    if (PetBagSlot* selected = Selected()) {
        selected->m_isLocked = !selected->m_isLocked;
        Changed();
    }
}

void PetBag::Changed() {
    if (m_changeDepth > 0) {
        m_changePending = true;
        return;
    }
    OnChanged.Invoke();
}

PetBag::ChangeBatch::~ChangeBatch() {
    if (--m_bag.m_changeDepth == 0 && m_bag.m_changePending) {
        // Cleared before the event, so a change made by a listener is not mistaken for this one.
        m_bag.m_changePending = false;
        m_bag.OnChanged.Invoke();
    }
}

// Emptying clears the equip mark but not the equipped count, the wallet multiplier or the model,
// so an equipped slot has to pass through SetEquip first.
void PetBag::SetButtonGraphic(PetBagSlot& slot, InventoryPetItem* item) {
    slot.m_petItemData = item;
    if (!item) {
        // The lock protected the pet that left; the next pet in this slot starts unlocked.
        slot.m_isLocked = false;
        slot.m_isEquipped = false;
    }
}

void PetBag::ShowHiddenCopies() {
    if (m_currentIndex >= static_cast<int>(m_buttonList.size())) {
        return;
    }
    std::unordered_map<const InventoryPetItem*, int> shown;
    for (int i = 0; i < m_currentIndex; ++i) {
        ++shown[m_buttonList[static_cast<size_t>(i)]->m_petItemData];
    }
    std::vector<InventoryPetItem*> hidden;
    for (auto& [key, stack] : m_petItemDict) {
        if (stack.m_amount > shown[&stack]) {
            hidden.push_back(&stack);
        }
    }
    // Equal multipliers are ordered by pet, so the map's unspecified iteration order does not
    // decide between different pets.
    std::sort(hidden.begin(), hidden.end(), [](const InventoryPetItem* a, const InventoryPetItem* b) {
        return a->m_currentMultiplier != b->m_currentMultiplier ? a->m_currentMultiplier > b->m_currentMultiplier
                                                                : a->m_petItem < b->m_petItem;
    });
    for (InventoryPetItem* stack : hidden) {
        for (int copy = shown[stack]; copy < stack->m_amount && m_currentIndex < static_cast<int>(m_buttonList.size());
             ++copy) {
            SetButtonGraphic(*m_buttonList[static_cast<size_t>(m_currentIndex)], stack);
            ++m_currentIndex;
        }
    }
}

// Sorts the filled slots from start on, strongest first; equal pets keep their order, and locks
// travel with their slots.
void PetBag::ReorderPets(int start) {
    if (start >= m_currentIndex) {
        return;
    }
    std::stable_sort(m_buttonList.begin() + start, m_buttonList.begin() + m_currentIndex,
                     [](const PetBagSlot* a, const PetBagSlot* b) {
                         return a->m_petItemData->m_currentMultiplier > b->m_petItemData->m_currentMultiplier;
                     });
    SetOrder();
}

// Needed after every move in the list, since EquipPet, UnequipPet and selected() read positions
// from the slots.
void PetBag::SetOrder() {
    for (size_t i = 0; i < m_buttonList.size(); ++i) {
        m_buttonList[i]->m_currentIndex = static_cast<int>(i);
    }
}

void PetBag::SetEquip(int index, bool isEquipped) {
    if (index < 0 || index >= std::min(kEquipSlots, static_cast<int>(m_buttonList.size()))) {
        return;
    }
    PetBagSlot& slot = *m_buttonList[static_cast<size_t>(index)];
    // A repeated call is ignored, so a multiplier is never added or taken off twice. For pets of 2
    // and 3 on a wallet at 1, the changes are +2 and +3, giving 6; unequipping the first asks for
    // -2.
    if (slot.m_isEquipped == isEquipped || (isEquipped && !slot.filled())) {
        return;
    }
    m_currentEquipped += isEquipped ? 1 : -1;
    slot.m_isEquipped = isEquipped;
    const double multiplier = slot.m_petItemData->m_currentMultiplier;
    if (m_moneyController) {
        m_moneyController->ChangeMultiplier(isEquipped ? multiplier : -multiplier);
    }
    if (m_petAssigner) {
        m_petAssigner->AssignPet(index, isEquipped ? slot.m_petItemData->m_petItem : nullptr);
    }
}

// The position returned may hold no pet; -1 means every equip position is in use.
int PetBag::FirstUnequippedEquipSlot() const {
    for (int i = 0; i < std::min(kEquipSlots, static_cast<int>(m_buttonList.size())); ++i) {
        if (!m_buttonList[static_cast<size_t>(i)]->m_isEquipped) {
            return i;
        }
    }
    return -1;
}

// Requires pets in all the equip positions, which holds when EquipPet finds none free. On a tie
// the lowest position wins: 5, 2, 2 gives 1.
int PetBag::WeakestEquipSlot() const {
    int weakest = 0;
    for (int i = 1; i < std::min(kEquipSlots, static_cast<int>(m_buttonList.size())); ++i) {
        if (m_buttonList[static_cast<size_t>(i)]->m_petItemData->m_currentMultiplier <
            m_buttonList[static_cast<size_t>(weakest)]->m_petItemData->m_currentMultiplier) {
            weakest = i;
        }
    }
    return weakest;
}

// Passes the stack's whole amount, not the difference, and includes copies without a slot. Without
// a data controller the bag works in memory only.
void PetBag::Store(const InventoryPetItem& stack) {
    if (m_dataController && stack.m_petItem) {
        m_dataController->SetPet(*stack.m_petItem, stack.m_level, stack.m_amount);
    }
}
