/*
 * Carries the select-or-buy flow shared by the shop lists, leaving ownership, selection and saving
 * to subclasses. A click on a list button leads to DisplayData, which sets the item that
 * SelectOrBuy later acts on. An owned item is equipped through BuyItem; an unowned one is paid for
 * and then stepped through its button's OnIncrease event. When the button reports its item as
 * bought, OnItemBought previews and equips it.
 */
#include "game/UI/ShopListDisplayPopup.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/Data/ShopItem.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Effects/ParticleManager.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/UI/PurchasableItemButton.h"
#include "utilities/DebugLogger.h"
#include "utilities/UI/ButtonEffectLogic.h"

void ShopListDisplayPopup::InitButtons() {
    if (m_selectButton) {
        m_selectButton->onClick.AddListener(*this, [this] { SelectOrBuy(); });
    }
}

void ShopListDisplayPopup::InitList() { m_textAnim = m_name ? m_name->GetComponent<TextAnimator>() : nullptr; }

// The button raises OnShopClickAction before OnClickAction, so m_currentButton already points at
// the clicked button when DisplayData runs and DisplayedButton can return it without a search.
void ShopListDisplayPopup::SetupButton(PurchasableItemButton& button, const ShopItem& shopItem, int id) {
    button.InitButton(&shopItem);
    button.InitId(id, IsItemUnlocked(shopItem));
    button.OnShopClickAction.AddListener(*this, [this](PurchasableItemButton& clicked) { m_currentButton = &clicked; });
    button.OnClickAction.AddListener(*this, [this](const DisplayItem* item) { DisplayData(item); });
    button.OnItemBoughtAction.AddListener(*this, [this](const ShopItem& item) { OnItemBought(item); });
    m_buttons.emplace_back(&button);
}

void ShopListDisplayPopup::DisplayData(const DisplayItem* item) {
    const auto* shopItem = dynamic_cast<const ShopItem*>(item);
    // The cast gives null both for a null item and for one that is no ShopItem. An item already on
    // display is skipped too, so a change in its ownership has to be shown by calling
    // UpdateUnlockedStatus directly, as BuyItem does.
    if (shopItem == nullptr || shopItem == m_currentDisplay) {
        return;
    }
    ListDisplayPopup::DisplayData(shopItem);
    MoneyUIView::UpdateMoney(shopItem->m_itemPrice, m_price.get(), true);
    m_currentDisplay = shopItem;
    UpdateUnlockedStatus(shopItem);
}

void ShopListDisplayPopup::AssignItem(const ShopItem& shopItem) { OnItemAssigned.Invoke(shopItem); }

// Takes no payment; it equips an item that is already owned. The order matters: SetCurrentItem
// takes no argument and works from m_currentDisplay, AssignItem's listeners read the saved index,
// and the faces are refreshed last so that they see the new selection.
void ShopListDisplayPopup::BuyItem(const ShopItem& item) {
    m_currentDisplay = &item;
    SetCurrentItem();
    AssignItem(item);
    UpdateUnlockedStatus(&item);
}

void ShopListDisplayPopup::UpdateUnlockedStatus(const ShopItem* shopItem) {
    DebugLogger::Log(*this, "updating unlocked...");
    m_unlocked = shopItem != nullptr && IsItemUnlocked(*shopItem);
    m_selected = shopItem != nullptr && IsItemSelected(*shopItem);
    const auto show = [](const Ref<GameObject>& face, bool visible) {
        if (face) {
            face->SetActive(visible);
        }
    };
    // At most one face is visible, and none for a null item. An item that is selected but not
    // owned gets the purchase face, which matches what SelectOrBuy does with it.
    show(m_selectedGraphic, shopItem != nullptr && m_unlocked && m_selected);
    show(m_selectGraphic, shopItem != nullptr && m_unlocked && !m_selected);
    show(m_purchaseGraphic, shopItem != nullptr && !m_unlocked);
}

void ShopListDisplayPopup::SelectOrBuy() {
    // Nothing to act on until an item is displayed (the wing shop with no wing equipped). An item saved as
    // equipped but not owned (old or edited data) can still be bought.
    if (m_currentDisplay == nullptr || (m_selected && m_unlocked)) {
        return;
    }
    if (m_unlocked) {
        DebugLogger::Log(*this, "Selecting...");
        BuyItem(*m_currentDisplay);
        return;
    }
    DebugLogger::Log(*this, "Buying...");
    // The price and the item (and its equipping) are kept together or not at all.
    const PlayerPrefs::Action purchase;
    // A price of 0 skips the payment hook, so free items need no wallet. For priced ones, a false
    // result ends the purchase before any step is asked for.
    if (m_currentDisplay->m_itemPrice == 0 || PayBeforeStep(*m_currentDisplay)) {
        AttemptBuyItem();
    }
}

bool ShopListDisplayPopup::PayBeforeStep(const ShopItem& item) { return TakeCoins(item.m_itemPrice); }

void ShopListDisplayPopup::AttemptBuyItem() {
    if (PurchasableItemButton* button = DisplayedButton()) {
        StepButton(*button);
    }
}

// The hook runs after the event's listeners, so an override can show the progress they have just
// updated.
void ShopListDisplayPopup::StepButton(PurchasableItemButton& button) {
    button.OnIncrease().Invoke(button);
    OnItemBuying();
}

PurchasableItemButton* ShopListDisplayPopup::DisplayedButton() const {
    if (m_currentDisplay == nullptr) {
        return nullptr;
    }
    // Items are compared by address, which works because buttons and preview point into the same
    // catalogue. If the button of item 2 was clicked last but item 5 has since been bought
    // elsewhere and is on display, this test fails and the loop finds item 5's button.
    if (m_currentButton && m_currentButton->m_shopItemData == m_currentDisplay) {
        return m_currentButton.get();
    }
    for (const Ref<PurchasableItemButton>& button : m_buttons) {
        if (button && button->m_shopItemData == m_currentDisplay) {
            return button.get();
        }
    }
    return nullptr;
}

// An unset template and one without the component both end in the logged null, so callers have to
// test the result.
PurchasableItemButton* ShopListDisplayPopup::CreateButton() {
    GameObject* object = m_buttonTemplate ? Instantiate(m_buttonTemplate, m_contentTransform.get()) : nullptr;
    PurchasableItemButton* button = object ? object->GetComponent<PurchasableItemButton>() : nullptr;
    if (button == nullptr) {
        Debug::LogError(gameObject().name() + ": the button template makes no PurchasableItemButton");
    }
    return button;
}

VezezIvuDido_DataController* ShopListDisplayPopup::State() { return VezezIvuDido_DataController::Instance.get(); }

bool ShopListDisplayPopup::TakeCoins(double amount) {
    HeightMoneyController* wallet = HeightMoneyController::Instance.get();
    if (wallet == nullptr) {
        Debug::LogError("Shop: this scene has no coin wallet to pay with");
        return false;
    }
    return wallet->AttemptPurchase(amount);
}

// Can run without a click in this popup, as the button reports its item becoming owned wherever
// the unlock happened. If that item is already displayed, DisplayData returns early and BuyItem
// refreshes the faces.
void ShopListDisplayPopup::OnItemBought(const ShopItem& item) {
    if (ParticleManager* particles = ParticleManager::Instance.get()) {
        particles->PlayConfetti();
    }
    // The whole preview follows the bought item (icon and price too), so it never shows one item's picture
    // over another's name and faces.
    DisplayData(&item);
    BuyItem(item);
}
