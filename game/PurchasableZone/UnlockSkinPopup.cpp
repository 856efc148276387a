/*
 * Shows a skin zone's item and unlocks it after a rewarded ad. SetSkinData chooses the paid or
 * free layout by price and must come before WatchAds, which does nothing without a zone. The
 * finished ad leads to Buy, which takes the coins of a priced skin and raises the zone's
 * OnIncrease. Whether the skin is now owned is read back from the data controller; if so the popup
 * closes, otherwise it stays open with its text refreshed.
 */
#include "game/PurchasableZone/UnlockSkinPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/SkinShopData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/PurchasableZone/SkinPurchasableZone.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <string>

namespace {
// Without a data controller a skin counts as not owned.
bool Owned(int id) {
    const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    return data != nullptr && data->IsSkinUnlocked(id);
}
}  // namespace

void UnlockSkinPopup::Awake() {
    BasePopup::Awake();
    if (m_buyButton) {
        m_buyButton->onClick.AddListener(*this, [this] { WatchAds(); });
    }
    if (m_cancelButton) {
        m_cancelButton->onClick.AddListener(*this, [this] { Hide(); });
    }
}

void UnlockSkinPopup::Show() {
    BasePopup::Show();
    UnlockPopupSteps::ShowMrec();
}

void UnlockSkinPopup::Hide() {
    BasePopup::Hide();
    UnlockPopupSteps::CloseWithInterstitial(AdPlacement::inter_unlock_skin_popup);
}

bool UnlockSkinPopup::SetSkinData(SkinPurchasableZone& zone) {
    const SkinShopData* skin = zone.Skin();
    if (skin == nullptr) {
        return false;
    }
    m_currentSkinShopData = skin;
    m_currentSkinAdAmount = &zone;
    if (m_image) {
        m_image->SetSprite(Sprite{skin->m_displayIcon, 128, 128});
    }
    m_useMoney = skin->m_itemPrice > 0;
    // The price limit itself is excluded and the ad limit included: a price of 100000 stays plain
    // and 100001 turns rainbow, while 3 ads are enough at any price.
    const bool rainbow = skin->m_itemPrice > kRainbowPrice || skin->m_itemAdAmount >= kRainbowAds;
    UnlockPopupSteps::ShowName(skin->m_itemName, rainbow, m_name.get(), m_textAnim.get());
    if (m_adWatch) {
        m_adWatch->SetActive(!m_useMoney);
    }
    if (m_moneyBuy) {
        m_moneyBuy->SetActive(m_useMoney);
    }
    UpdateMoney();
    return true;
}

// A priced skin shows its price; a free one shows the zone's counts, so 1 of 3 ads reads "GET
// 1/3".
void UnlockSkinPopup::UpdateMoney() {
    if (m_currentSkinShopData == nullptr) {
        return;
    }
    if (m_useMoney) {
        MoneyUIView::UpdateMoney(m_currentSkinShopData->m_itemPrice, m_moneyPrice.get(), true);
    } else if (m_adAmount && m_currentSkinAdAmount) {
        m_adAmount->SetText(
            UnlockPopupSteps::AdText(m_currentSkinAdAmount->m_currentCnt, m_currentSkinAdAmount->m_maxCnt));
    }
}

void UnlockSkinPopup::WatchAds() {
    if (!m_currentSkinAdAmount) {
        return;
    }
    // The ad counts for the zone it was asked for, whatever the popup shows when it ends.
    Ref<SkinPurchasableZone> zone = m_currentSkinAdAmount;
    UnlockPopupSteps::ShowRewarded(AdPlacement::rw_climb_buy_skin, WhileAlive(*this, [this, zone] {
                                       if (zone) {
                                           Buy(*zone);
                                       }
                                   }));
}

// Works from the zone passed in, not from the skin shown, since the popup may have been filled for
// another zone while the ad ran.
void UnlockSkinPopup::Buy(SkinPurchasableZone& zone) {
    const SkinShopData* skin = zone.Skin();
    if (skin == nullptr) {
        return;
    }
    // Owned meanwhile (in the shop): a paid step would take the coins for nothing.
    if (Owned(zone.ItemId())) {
        Hide();
        return;
    }
    // The coins and the skin are kept together or not at all.
    const PlayerPrefs::Action purchase;
    // A price of 0 skips the wallet test, so a free skin needs no money controller. A refused
    // payment leaves before the step is raised.
    if (skin->m_itemPrice > 0 && (!m_moneyController || !m_moneyController->AttemptPurchase(skin->m_itemPrice))) {
        return;
    }
    zone.OnIncrease().Invoke(zone);
    // Only a priced skin is forced to unlocked here; a free one that is still locked may simply
    // need more ads.
    if (skin->m_itemPrice > 0 && !Owned(zone.ItemId())) {
        // The zone was not registered with the holder: the paid skin is still the player's.
        VezezIvuDido_DataController::Instance->SetSkinUnlock(zone.ItemId());
    }
    // Comes after the step so that the text reads the zone's counts as the step left them.
    UpdateMoney();
    // A free skin with ads still to go isn't owned yet, so the popup stays open for the next one.
    if (Owned(zone.ItemId())) {
        TrackingEvent::LogFirebase("rw_climb_buy_skin_in_map_" + std::to_string(zone.ItemId()));
        Hide();
    }
}
