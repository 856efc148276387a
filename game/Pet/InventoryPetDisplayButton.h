#pragma once
// One slot button of the pet bag: the stack it shows with its rarity background, level badge and multiplier,
// and its equipped and locked marks; a click reports the slot.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/UI/ListDisplayItemButton.h"

#include <array>

class GameObject;
class Image;
class SO_Rarity;
class Text;
struct InventoryPetItem;
struct PetBagSlot;

class InventoryPetDisplayButton : public ListDisplayItemButton {
public:
    static constexpr int kLevels = 3;

    // The stack shown; none for an empty slot. Owned by the bag.
    const InventoryPetItem* m_petItemData = nullptr;
    Ref<Text> m_levelText;
    Ref<Text> m_multiplierText;
    int m_currentIndex = 0;
    bool m_isEquipped = false;
    bool m_isLocked = false;
    Event<InventoryPetDisplayButton*> ButtonSelectedAction;
    Ref<Image> m_selectedImage;
    Ref<Image> m_selectedTick;
    Ref<Image> m_bg;
    Ref<Image> m_lockedGraphic;
    Ref<Image> m_levelGraphic;
    // The badge's look per level 0 to 2; level 0 shows no badge.
    std::array<Color, kLevels> m_levelColors{};
    // The rarity table that gives each pet's background; may be missing.
    std::shared_ptr<const SO_Rarity> m_rarityData;

    // The base's click listener first, then the one that reports this slot.
    void InitButton(const DisplayItem* item) override;
    // Shows the stack (activating the slot) or, with none, hides the slot.
    void SetButtonGraphic(const DisplayItem* item) override;
    // Shows what the bag holds at this slot's position: its stack and its equip and lock marks.
    void ShowSlot(const PetBagSlot& slot);
    void SetOrder(int index) { m_currentIndex = index; }
    // Both equipped marks show exactly when the slot is equipped.
    void SetEquipGraphic();
    // The lock mark shows exactly when the slot is locked.
    void SetLockGraphic();
};
