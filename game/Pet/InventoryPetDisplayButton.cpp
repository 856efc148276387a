/*
 * Draws one position of the pet bag. ShowSlot is the entry point: it passes the slot's stack to
 * SetButtonGraphic, then copies the equip and lock flags and updates their marks. The copied
 * values stay readable on the button, and the popup builds its preview from them.
 */
#include "game/Pet/InventoryPetDisplayButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/InventoryPetItem.h"
#include "game/Data/PetItem.h"
#include "game/Data/SO_Rarity.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/Pet/PetBagSlot.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <string>

void InventoryPetDisplayButton::InitButton(const DisplayItem* item) {
    ListDisplayItemButton::InitButton(item);
    if (m_selectButton) {
        m_selectButton->onClick.AddListener(*this, [this] { ButtonSelectedAction.Invoke(this); });
    }
}

void InventoryPetDisplayButton::SetButtonGraphic(const DisplayItem* item) {
    ListDisplayItemButton::SetButtonGraphic(item);
    m_petItemData = dynamic_cast<const InventoryPetItem*>(item);
    // An empty slot and an item of another type both end here, with the button hidden.
    if (!m_petItemData) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    const PetItem& pet = *m_petItemData->m_petItem;
    // The table is asked only when both it and the image exist; otherwise the background stays as
    // it was.
    if (const RarityColor* rarity = m_bg && m_rarityData ? m_rarityData->At(pet.m_rarityIndex) : nullptr) {
        // The slot sprite is drawn over the rarity's colour, so the colour shows where no picture is.
        m_bg->SetSprite(Sprite{rarity->m_buttonSprite, 128, 128});
        m_bg->SetColor(rarity->m_color);
    }
    const int level = m_petItemData->m_level;
    if (m_levelText) {
        m_levelText->SetText(std::to_string(level));
    }
    if (m_multiplierText) {
        m_multiplierText->gameObject().SetActive(true);
        MoneyUIView::UpdateMoney(m_petItemData->m_currentMultiplier, m_multiplierText.get(), false);
    }
    if (m_levelGraphic) {
        // Guards the array index. Level 0 sets its colour but hides the badge; level 2 uses the
        // last entry and shows it.
        if (level >= 0 && level < kLevels) {
            m_levelGraphic->SetColor(m_levelColors[static_cast<size_t>(level)]);
        }
        m_levelGraphic->gameObject().SetActive(level > 0);
    }
}

void InventoryPetDisplayButton::ShowSlot(const PetBagSlot& slot) {
    SetButtonGraphic(slot.m_petItemData);
    // Copied for an empty slot too: the bag clears both flags when a stack leaves, so the marks go
    // off with it.
    m_isEquipped = slot.m_isEquipped;
    m_isLocked = slot.m_isLocked;
    SetEquipGraphic();
    SetLockGraphic();
}

void InventoryPetDisplayButton::SetEquipGraphic() {
    if (m_selectedImage) {
        m_selectedImage->SetEnabled(m_isEquipped);
    }
    if (m_selectedTick) {
        m_selectedTick->SetEnabled(m_isEquipped);
    }
}

void InventoryPetDisplayButton::SetLockGraphic() {
    if (m_lockedGraphic) {
        m_lockedGraphic->gameObject().SetActive(m_isLocked);
    }
}
