#pragma once
// The pet bag's popup: the 60 slot buttons in the bag's order with their equip and lock marks, the preview of
// the selected pet with its multiplier, level and craft count, and the equip, unequip, equip-best, craft, lock
// and remove buttons. The bag's state lives in PetBag; this popup shows it and follows every change of it.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/UI/ListDisplayPopup.h"

#include <vector>

class ButtonEffectLogic;
class InventoryPetDisplayButton;
class PetBag;
class Text;
class TextAnimator;

class InventoryListDisplayPopup : public ListDisplayPopup {
public:
    static constexpr const char* CRAFT_TEXT = "Craft to Big({0} / 3)";

    // From the scene.
    Ref<PetBag> m_bag;
    // Builds one slot button (an object with an InventoryPetDisplayButton) under the parent it is given.
    Prefab m_slotTemplate;
    Ref<ButtonEffectLogic> m_equipButton;
    Ref<ButtonEffectLogic> m_unequipButton;
    Ref<ButtonEffectLogic> m_craftButton;
    Ref<ButtonEffectLogic> m_equipBestButton;
    Ref<ButtonEffectLogic> m_deleteButton;
    Ref<ButtonEffectLogic> m_lockButton;
    Ref<GameObject> m_infoZone;
    Ref<Text> m_craftText;
    Ref<Text> m_multiplierText;
    Ref<Text> m_name;
    Ref<Text> m_numOfPets;
    Ref<Text> m_equippedAmount;
    Ref<Image> m_previewBackground;
    Ref<Image> m_level;
    // The new-pet mark, on the button that opens the bag.
    Ref<Image> m_redDot;
    // The lock button's two faces: "lock" while the selected slot is unlocked, "unlock" while it is locked.
    Ref<GameObject> m_lockObject;
    Ref<GameObject> m_unlockObject;

    // The base's opening, then the new-pet mark goes off.
    void Show() override;
    void InitButtons() override;
    // Creates the slot buttons, then loads the bag.
    void InitList() override;
    // The base preview, then the pet's name (rainbow for the top rarity).
    void DisplayData(const DisplayItem* item) override;
    // A slot was clicked.
    void SetCurrentButton(const InventoryPetDisplayButton& button);

    const std::vector<Ref<InventoryPetDisplayButton>>& buttons() const { return m_buttonList; }

private:
    void Refresh();
    void RefreshSelection();
    void ShowPreviewOf(const InventoryPetDisplayButton& button);

    std::vector<Ref<InventoryPetDisplayButton>> m_buttonList;
    Ref<TextAnimator> m_textAnim;
};
