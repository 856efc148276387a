/*
 * Draws the pet bag and passes the player's clicks on to it. Control runs in a circle: a button
 * calls a PetBag method, the bag raises OnChanged, and Refresh redraws the slot buttons, the
 * counters and the preview from the bag's state. Nothing here updates the view directly after a
 * click, so a bag method that raised no change would leave the popup stale. InitList sets up this
 * circle before it loads the bag.
 */
#include "game/Pet/InventoryListDisplayPopup.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/Data/InventoryPetItem.h"
#include "game/Data/PetItem.h"
#include "game/Data/SO_Rarity.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/Pet/InventoryPetDisplayButton.h"
#include "game/Pet/PetBag.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <fmt/format.h>

namespace {
// A button missing from the scene is left unwired, and the others still work.
void OnClick(const Ref<ButtonEffectLogic>& button, Object& owner, std::function<void()> action) {
    if (button) {
        button->onClick.AddListener(owner, std::move(action));
    }
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}
}  // namespace

void InventoryListDisplayPopup::Show() {
    ListDisplayPopup::Show();
    // The bag's Show clears the mark and raises a change, so the popup is redrawn once the base
    // has opened it.
    if (m_bag) {
        m_bag->Show();
    }
}

void InventoryListDisplayPopup::InitButtons() {
    // Each action is the bag's; the bag's change event brings the view up to date.
    OnClick(m_equipButton, *this, [this] { m_bag->EquipPet(); });
    OnClick(m_unequipButton, *this, [this] { m_bag->UnequipPet(); });
    OnClick(m_craftButton, *this, [this] { m_bag->CraftCurrentPet(); });
    OnClick(m_equipBestButton, *this, [this] { m_bag->AutoSortAndEquipPet(); });
    OnClick(m_deleteButton, *this, [this] { m_bag->RemoveCurrentPet(); });
    OnClick(m_lockButton, *this, [this] { m_bag->SwitchLockCurrentPet(); });
}

void InventoryListDisplayPopup::InitList() {
    if (m_name) {
        m_textAnim = m_name->GetComponent<TextAnimator>();
    }
    m_buttonList.clear();
    if (!m_bag || !m_slotTemplate || !m_contentTransform) {
        return;
    }
    for (int i = 0; i < PetBag::kSlots; ++i) {
        GameObject* object = Instantiate(m_slotTemplate, m_contentTransform.get());
        auto* button = object ? object->GetComponent<InventoryPetDisplayButton>() : nullptr;
        if (!button) {
            continue;
        }
        // There is no stack to show yet; the first Refresh fills the button from the bag.
        button->InitButton(nullptr);
        // This is the bag position that a click later reports through SetCurrentButton.
        button->SetOrder(i);
        button->ButtonSelectedAction.AddListener(
            *this, [this](InventoryPetDisplayButton* clicked) { SetCurrentButton(*clicked); });
        m_buttonList.emplace_back(button);
    }
    // Must come before the bag loads, or the change raised by the load would go unheard and the
    // buttons would stay unfilled until the next one.
    m_bag->OnChanged.AddListener(*this, [this] { Refresh(); });
    // The load raises one change at its end, which draws the whole list.
    m_bag->InitList();
}

void InventoryListDisplayPopup::DisplayData(const DisplayItem* item) {
    // The cast gives null for an absent item or one of another type; the preview then keeps what
    // it showed.
    const auto* stack = dynamic_cast<const InventoryPetItem*>(item);
    if (!stack) {
        return;
    }
    ListDisplayPopup::DisplayData(item);
    const std::string& name = stack->m_petItem->m_itemName;
    UnlockPopupSteps::ShowName(name, stack->m_petItem->m_rarityIndex == SO_Rarity::kTopRarity, m_name.get(),
                               m_textAnim.get());
}

void InventoryListDisplayPopup::SetCurrentButton(const InventoryPetDisplayButton& button) {
    if (m_bag) {
        m_bag->SetCurrentButton(button.m_currentIndex);
    }
}

// The buttons stay in place while the bag reorders its slots, so a change redraws every position,
// not just the one that was clicked.
void InventoryListDisplayPopup::Refresh() {
    const PetBag& bag = *m_bag;
    for (size_t i = 0; i < m_buttonList.size(); ++i) {
        if (m_buttonList[i]) {
            m_buttonList[i]->ShowSlot(bag.slot(static_cast<int>(i)));
        }
    }
    SetText(m_numOfPets, std::to_string(bag.filledCount()));
    SetText(m_equippedAmount, std::to_string(bag.equippedCount()));
    if (m_redDot) {
        m_redDot->SetEnabled(bag.redDot());
    }
    // Must follow the loop, because the selection check reads the m_petItemData that ShowSlot has
    // just set.
    RefreshSelection();
}

void InventoryListDisplayPopup::RefreshSelection() {
    const int selected = m_bag->selected();
    // A position in range can still hold no stack, so that is checked too; without one the info
    // zone hides and the preview is left alone.
    const bool shown = selected >= 0 && selected < static_cast<int>(m_buttonList.size()) &&
                       m_buttonList[static_cast<size_t>(selected)] &&
                       m_buttonList[static_cast<size_t>(selected)]->m_petItemData;
    SetActive(m_infoZone, shown);
    if (shown) {
        ShowPreviewOf(*m_buttonList[static_cast<size_t>(selected)]);
    }
}

void InventoryListDisplayPopup::ShowPreviewOf(const InventoryPetDisplayButton& button) {
    const InventoryPetItem& stack = *button.m_petItemData;
    DisplayData(&stack);
    if (m_previewBackground && button.m_bg) {
        // Copied from the slot button, which has already looked up the rarity, so both backgrounds
        // match.
        m_previewBackground->SetSprite(button.m_bg->sprite());
        m_previewBackground->SetColor(button.m_bg->color());
    }
    if (m_equipButton) {
        m_equipButton->gameObject().SetActive(!button.m_isEquipped);
    }
    if (m_unequipButton) {
        m_unequipButton->gameObject().SetActive(button.m_isEquipped);
    }
    if (m_multiplierText) {
        MoneyUIView::UpdateMoney(stack.m_currentMultiplier, m_multiplierText.get(), true);
    }
    // A stack of 2 reads "Craft to Big(2 / 3)". The amount is the whole stack's, including copies
    // that found no free slot.
    SetText(m_craftText, fmt::format(fmt::runtime(CRAFT_TEXT), stack.m_amount));
    SetActive(m_lockObject, !button.m_isLocked);
    SetActive(m_unlockObject, button.m_isLocked);
    if (m_level && button.m_levelGraphic) {
        // The button hides its badge at level 0, and activeSelf carries that over to the preview.
        m_level->gameObject().SetActive(button.m_levelGraphic->gameObject().activeSelf());
        m_level->SetColor(button.m_levelGraphic->color());
        if (Text* number = m_level->GetComponentInChildren<Text>(true)) {
            number->SetText(std::to_string(stack.m_level));
        }
    }
}
