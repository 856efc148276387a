/*
 * Sells a zone's wing for gems and puts it on. SetWingData must run first, as Buy returns without
 * a zone and a wing. Buy pays, raises the zone's OnIncrease, makes sure the wing is unlocked, then
 * equips it and closes; a wing already owned skips straight to the equipping.
 */
#include "game/PurchasableZone/UnlockWingPopup.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Data/WingDisplayData.h"
#include "game/GameManager.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "game/PurchasableZone/WingPurchasableZone.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Data/Consts.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <string>

void UnlockWingPopup::Awake() {
    BasePopup::Awake();
    if (m_buyButton) {
        m_buyButton->onClick.AddListener(*this, [this] { Buy(); });
    }
    if (m_cancelButton) {
        m_cancelButton->onClick.AddListener(*this, [this] { Hide(); });
    }
}

bool UnlockWingPopup::SetWingData(WingPurchasableZone& zone) {
    const WingDisplayData* wing = zone.Wing();
    if (wing == nullptr) {
        return false;
    }
    m_currentWingData = wing;
    m_currentWingAdAmount = &zone;
    if (m_wingImage) {
        m_wingImage->SetSprite(Sprite{wing->m_displayIcon, 128, 128});
    }
    // The rainbow name depends on the item id, which must be strictly above kRainbowAbove.
    UnlockPopupSteps::ShowName(wing->m_itemName, zone.ItemId() > kRainbowAbove, m_wingName.get(), m_textAnim.get());
    if (m_wingPrice) {
        m_wingPrice->SetText(std::to_string(wing->m_gemPrice));
    }
    return true;
}

void UnlockWingPopup::Buy() {
    VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    WingPurchasableZone* zone = m_currentWingAdAmount.get();
    if (data == nullptr || zone == nullptr || m_currentWingData == nullptr) {
        return;
    }
    // The unlock goes by the zone's id, while the price and the wing equipped come from
    // m_currentWingData; SetWingData sets both together, and they must stay the same wing.
    const int id = zone->ItemId();
    // The gems, the wing and its equipping are kept together or not at all.
    const PlayerPrefs::Action purchase;
    // Owned meanwhile (in the shop): the gems would buy nothing.
    if (!data->IsWingUnlocked(id)) {
        if (!m_gemMoneyController || !m_gemMoneyController->AttemptPurchase(m_currentWingData->m_gemPrice)) {
            // Too few gems or no wallet: nothing is unlocked or equipped, and the popup stays
            // open.
            return;
        }
        zone->OnIncrease().Invoke(*zone);
        if (!data->IsWingUnlocked(id)) {
            // The zone was not registered with the holder: the paid wing is still the player's.
            data->SetWingUnlock(id);
        }
        // Without a game manager the purchase is logged as for minigame 0.
        const bool wings = GameManager::Instance == nullptr || GameManager::Instance->MiniGameIndex() == 0;
        TrackingEvent::LogFirebase(std::string("climb_buy_") + (wings ? Consts::wing : Consts::boat) + "_with_gems_" +
                                   std::to_string(id));
    }
    data->SetCurrentWing(*m_currentWingData);
    // Raised after the current wing is set, so a listener that reads it back finds the new one.
    OnWingEquipped.Invoke(id);
    Hide();
}
