/*
 * Lists the skin catalogue and unlocks skins through rewarded ads. InitList creates a button per
 * skin, hands each to the data controller for its ad progress, and displays the current skin.
 * Buying passes two coin checks: PayBeforeStep only looks at the balance, and the ad's callback in
 * AttemptBuyItem takes the price before stepping the button. Ownership and selection are always
 * asked of the data controller.
 */
#include "game/UI/SkinShopListDisplayPopup.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/Data/SO_ShopData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "game/UI/PurchasableItemButton.h"
#include "game/UI/WingShopListDisplayPopup.h"
#include "services/analytics/TrackingEvent.h"

#include <algorithm>
#include <string>

namespace {
// The highest ad count that still gets a plain colour; skins above it get the rainbow text.
constexpr int kRainbowAfterAds = 3;
}

void SkinShopListDisplayPopup::InitList() {
    // Has to come first, as it finds the text animator that DisplayData uses for rainbow names.
    ShopListDisplayPopup::InitList();
    VezezIvuDido_DataController* state = State();
    m_shopItemDataSO = state ? state->m_skinData : nullptr;
    if (!m_shopItemDataSO) {
        Debug::LogError(gameObject().name() + ": no skin catalogue to list");
        return;
    }
    const auto& skins = m_shopItemDataSO->m_shopItemData;
    for (size_t i = 0; i < skins.size(); ++i) {
        PurchasableItemButton* button = CreateButton();
        if (button == nullptr) {
            return;
        }
        SetupButton(*button, skins[i], static_cast<int>(i));
        // The state pointer needs no test here, because without a controller the catalogue would
        // be null and the method would have returned. The listeners from SetupButton are in place
        // before the controller receives the button.
        state->AssignSkinAdAmount(*button, skins[i].m_itemPrice > 0);
    }
    const int current = VezezIvuDido_DataController::UserCurrentSkin();
    // A saved index outside the catalogue displays nothing, which leaves m_currentDisplay null and
    // the select button without effect until a skin is clicked.
    if (current >= 0 && static_cast<size_t>(current) < skins.size()) {
        DisplayData(&skins[static_cast<size_t>(current)]);
    }
}

void SkinShopListDisplayPopup::DisplayData(const DisplayItem* item) {
    ShopListDisplayPopup::DisplayData(item);
    if (m_moneyBuy) {
        m_moneyBuy->SetActive(false);
    }
    // Read back from the base class rather than from the argument, which the base may have
    // rejected. When the same skin is shown again the base returns early, but the name and
    // progress below are still refreshed.
    const ShopItem* skin = m_currentDisplay;
    if (skin == nullptr) {
        return;
    }
    const int ads = skin->m_itemAdAmount;
    if (ads > kRainbowAfterAds && m_textAnim) {
        m_textAnim->SetText("<rainb>" + skin->m_itemName + "</rainb>");
    } else if (m_name) {
        // Ad counts 1 to 3 map to colours 0 to 2, and a count of 0 is clamped to colour 0. A count
        // of 5 lands here only when there is no text animator, and then uses colour 2.
        const size_t tier = static_cast<size_t>(std::clamp(ads - 1, 0, kRainbowAfterAds - 1));
        m_name->SetColor(WingShopListDisplayPopup::m_colrs[tier]);
        m_name->SetText(skin->m_itemName);
    }
    if (IsItemUnlocked(*skin)) {
        return;
    }
    if (m_adWatch) {
        m_adWatch->SetActive(true);
    }
    ShowDisplayedProgress();
}

bool SkinShopListDisplayPopup::PayBeforeStep(const ShopItem& item) {
    HeightMoneyController* wallet = HeightMoneyController::Instance.get();
    // A balance equal to the price is enough. With no wallet, the call below logs the error and
    // refuses.
    if (wallet != nullptr && wallet->m_totalMoney >= item.m_itemPrice) {
        return true;
    }
    // Too few coins: the wallet's own refusal (notice and offer), with nothing taken.
    return TakeCoins(item.m_itemPrice);
}

void SkinShopListDisplayPopup::AttemptBuyItem() {
    PurchasableItemButton* button = DisplayedButton();
    if (button == nullptr || m_currentDisplay == nullptr) {
        return;
    }
    // The step goes to the skin the ad was watched for, even if the preview changed meanwhile.
    const Ref<SkinShopListDisplayPopup> self = this;
    const Ref<PurchasableItemButton> watchedFor = button;
    const ShopItem* skin = m_currentDisplay;
    // The callback may run after SelectOrBuy has returned and its Action has ended, so it opens
    // one of its own. The shop and button are captured as Refs and tested again, since either may
    // be gone by the time the ad completes.
    UnlockPopupSteps::ShowRewarded(AdPlacement::rw_climb_buy_skin, [self, watchedFor, skin] {
        SkinShopListDisplayPopup* shop = self.get();
        PurchasableItemButton* target = watchedFor.get();
        if (shop == nullptr || target == nullptr) {
            return;
        }
        // Paid only now: an ad that fails, is skipped or never shows costs nothing.
        const PlayerPrefs::Action purchase;
        // The balance is tested again by the payment itself, as it may have changed since
        // PayBeforeStep. A refusal leaves before the step, so no progress is given without the
        // coins.
        if (skin->m_itemPrice > 0 && !TakeCoins(skin->m_itemPrice)) {
            return;
        }
        shop->StepButton(*target);
        // Logged only when this step completed the unlock: for a free skin that takes three ads,
        // the first two log nothing.
        if (shop->IsItemUnlocked(*skin)) {
            TrackingEvent::LogFirebase("rw_climb_buy_skin_in_shop_" + std::to_string(target->m_itemId));
        }
    });
}

void SkinShopListDisplayPopup::OnItemBuying() { ShowDisplayedProgress(); }

void SkinShopListDisplayPopup::ShowDisplayedProgress() {
    // Reads the amounts kept by the displayed skin's button, so after an ad the panel still
    // describes the skin in the preview, even if the step went to another one.
    if (const PurchasableItemButton* button = DisplayedButton()) {
        SetAdText(button->m_currentAmount, button->m_maxAmount);
    }
}

void SkinShopListDisplayPopup::SetAdText(int a, int b) {
    if (m_adAmount) {
        m_adAmount->SetText(UnlockPopupSteps::AdText(a, b));
    }
}

void SkinShopListDisplayPopup::SetCurrentItem() {
    // Relies on BuyItem having set m_currentDisplay to the item being equipped.
    if (VezezIvuDido_DataController* state = State(); state && m_currentDisplay) {
        state->SetCurrentSkin(*m_currentDisplay);
    }
}

// Without a data controller, each skin counts as not owned and not selected, so the purchase face
// is shown.
bool SkinShopListDisplayPopup::IsItemUnlocked(const ShopItem& shopItem) {
    const VezezIvuDido_DataController* state = State();
    return state != nullptr && state->IsSkinUnlocked(shopItem);
}

bool SkinShopListDisplayPopup::IsItemSelected(const ShopItem& shopItem) {
    const VezezIvuDido_DataController* state = State();
    return state != nullptr && state->IsSkinSelected(shopItem);
}
