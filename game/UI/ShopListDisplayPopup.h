#pragma once
// A shop list popup: one button per catalogue item, a preview of the chosen item with its name and coin price,
// and one select-or-buy button whose face says whether that item is equipped, owned or still to be bought.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/UI/ListDisplayPopup.h"

#include <vector>

class ButtonEffectLogic;
class PurchasableItemButton;
class Text;
class TextAnimator;
class VezezIvuDido_DataController;
struct ShopItem;

class ShopListDisplayPopup : public ListDisplayPopup {
public:
    Ref<Text> m_price;
    Ref<Text> m_name;
    // Built once per catalogue item under the content transform; must carry a PurchasableItemButton.
    Prefab m_buttonTemplate;
    Ref<ButtonEffectLogic> m_selectButton;
    Ref<GameObject> m_selectedGraphic;  // owned and equipped
    Ref<GameObject> m_selectGraphic;    // owned, not equipped
    Ref<GameObject> m_purchaseGraphic;  // not owned
    // Not owned: items belong to the scene's catalogues.
    const ShopItem* m_currentDisplay = nullptr;
    // The list button clicked last; none until a click.
    Ref<PurchasableItemButton> m_currentButton;
    bool m_unlocked = false;
    bool m_selected = false;
    Ref<TextAnimator> m_textAnim;
    // The list's buttons, in catalogue order.
    std::vector<Ref<PurchasableItemButton>> m_buttons;
    // Raised by AssignItem: the item is to be put on the player.
    Event<const ShopItem&> OnItemAssigned;

    void InitList() override;
    void InitButtons() override;
    void DisplayData(const DisplayItem* item) override;

    // Shows `item` as the equipped one: saves it as current and puts it on the player.
    void BuyItem(const ShopItem& item);
    void UpdateUnlockedStatus(const ShopItem* shopItem);
    // The select-or-buy button's action.
    void SelectOrBuy();

    // Asks for one unlock step of the displayed item.
    virtual void AttemptBuyItem();
    virtual void OnItemBuying() {}
    virtual void SetCurrentItem() = 0;
    virtual bool IsItemUnlocked(const ShopItem& shopItem) = 0;
    virtual bool IsItemSelected(const ShopItem& shopItem) = 0;
    // Puts the item on the player through OnItemAssigned; listeners read its index from the game state.
    void AssignItem(const ShopItem& shopItem);
    void SetupButton(PurchasableItemButton& button, const ShopItem& shopItem, int id);

protected:
    // The coins asked before a priced item's step; the default takes them at once. False refuses the step.
    virtual bool PayBeforeStep(const ShopItem& item);
    // The button of the displayed item: the one clicked last while it shows that item, else the list's
    // button of it (none is clicked at scene start, and a world unlock can change the displayed item).
    PurchasableItemButton* DisplayedButton() const;
    // One step on `button`, then the after-step hook.
    void StepButton(PurchasableItemButton& button);
    // A new list button under the content transform, or null (logged) when the template makes none.
    PurchasableItemButton* CreateButton();
    static VezezIvuDido_DataController* State();
    // Takes `amount` from the coin wallet; a missing wallet refuses.
    static bool TakeCoins(double amount);

private:
    void OnItemBought(const ShopItem& item);
};
