/*
 * Fills the popup from a pet zone, then offers two ways to pay: gems at once, or rewarded ads
 * counted one by one on the zone. SetPetData has to run before either, since it sets the pet and
 * zone that Buy and WatchAds start from. Both ways end in Deliver, which hands the pet to the
 * hatch popup or, without one, unlocks it and puts it in the bag itself. The ad count lives in the
 * zone, so closing the popup doesn't lose it.
 */
#include "game/PurchasableZone/UnlockPetPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/Data/PetItem.h"
#include "game/Data/SO_Rarity.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Eggs/EggHatcher.h"
#include "game/GameManager.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/Pet/PetBag.h"
#include "game/PurchasableZone/PetPurchasableZone.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <string>

void UnlockPetPopup::Awake() {
    BasePopup::Awake();
    // The scene's hatch logic and bag, when the scene did not link them.
    if (!m_hatchPopup) {
        m_hatchPopup = FindObjectOfType<EggHatcher>(true);
    }
    if (!m_inventory) {
        m_inventory = FindObjectOfType<PetBag>(true);
    }
    if (m_buyWithGemButton) {
        m_buyWithGemButton->onClick.AddListener(*this, [this] { Buy(); });
    }
    if (m_buyWithAdsButton) {
        m_buyWithAdsButton->onClick.AddListener(*this, [this] { WatchAds(); });
    }
    if (m_cancelButton) {
        m_cancelButton->onClick.AddListener(*this, [this] { Hide(); });
    }
}

void UnlockPetPopup::Show() {
    BasePopup::Show();
    UnlockPopupSteps::ShowMrec();
}

void UnlockPetPopup::Hide() {
    BasePopup::Hide();
    UnlockPopupSteps::CloseWithInterstitial(AdPlacement::inter_unlock_pet_popup);
}

// The lookup comes before any write, so after a failure the earlier pet and zone still match each
// other.
bool UnlockPetPopup::SetPetData(PetPurchasableZone& zone) {
    const PetItem* pet = zone.Pet();
    if (pet == nullptr) {
        return false;
    }
    m_petData = pet;
    m_petZone = &zone;
    if (m_petImage) {
        m_petImage->SetSprite(Sprite{pet->m_displayIcon, 128, 128});
    }
    UnlockPopupSteps::ShowName(pet->m_itemName, pet->m_rarityIndex == SO_Rarity::kTopRarity, m_petName.get(),
                               m_textAnim.get());
    if (m_petPrice) {
        m_petPrice->SetText(std::to_string(pet->m_gemPrice));
    }
    SetAdText();
    return true;
}

void UnlockPetPopup::SetAdText() {
    if (m_petAdAmount && m_petZone) {
        m_petAdAmount->SetText(UnlockPopupSteps::AdText(m_petZone->m_currentAdAmount, m_petZone->m_totalAdAmount));
    }
}

void UnlockPetPopup::Buy() {
    if (!m_petZone || m_petData == nullptr) {
        return;
    }
    PetBag* bag = Bag();
    // Tested before the gems are taken, so a full bag costs the player nothing.
    if (bag != nullptr && bag->IsFull()) {
        return;
    }
    // The gems and the pet are kept together or not at all.
    const PlayerPrefs::Action purchase;
    if (!m_gemMoneyController || !m_gemMoneyController->AttemptPurchase(m_petData->m_gemPrice)) {
        return;
    }
    TrackingEvent::LogFirebase("climb_buy_pet_with_gems_" + std::to_string(m_petData->m_id));
    Deliver(m_petZone->ItemId());
    Hide();
}

void UnlockPetPopup::WatchAds() {
    if (!m_petZone) {
        return;
    }
    // The ad counts for the zone it was asked for, whatever the popup shows when it ends.
    Ref<PetPurchasableZone> zone = m_petZone;
    UnlockPopupSteps::ShowRewarded(AdPlacement::rw_climb_buy_pet, WhileAlive(*this, [this, zone] {
                                       // The zone can be gone by the time the ad ends, so the
                                       // reference is tested again here.
                                       if (zone) {
                                           TryUnlock(*zone);
                                       }
                                   }));
}

// With 3 ads needed, the first two only raise the count; the third delivers the pet and sets the
// count back to 0, so the same zone can earn the pet again.
void UnlockPetPopup::TryUnlock(PetPurchasableZone& zone) {
    ++zone.m_currentAdAmount;
    if (zone.m_currentAdAmount >= zone.m_totalAdAmount) {
        if (const PetItem* pet = zone.Pet()) {
            TrackingEvent::LogFirebase("rw_climb_buy_pet_" + std::to_string(pet->m_id));
        }
        Deliver(zone.ItemId());
        zone.m_currentAdAmount = 0;
        Hide();
    }
    // Refreshes the label from the zone shown, which may differ from the zone just counted. After
    // a delivery for the shown zone it starts over, as in "GET 0/3".
    SetAdText();
}

// The hatch popup's bag comes first; m_inventory serves only when there is no hatch popup or it
// has no bag.
PetBag* UnlockPetPopup::Bag() const {
    if (m_hatchPopup && m_hatchPopup->m_inventory) {
        return m_hatchPopup->m_inventory.get();
    }
    return m_inventory.get();
}

void UnlockPetPopup::Deliver(int id) {
    const PlayerPrefs::Action delivery;
    if (m_hatchPopup) {
        m_hatchPopup->ReceivePet(id);
        return;
    }
    VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    PetBag* bag = Bag();
    // Looked up by id, not taken from m_petData, because a finished ad may belong to another zone
    // than the one shown.
    const PetItem* pet = data && data->m_petData ? data->m_petData->At(id) : nullptr;
    if (pet == nullptr || bag == nullptr) {
        return;
    }
    data->SetPetUnlock(id, true);
    // The pet goes in under the stack key of level 0. Pet and bag were both tested above, so the
    // unlock mark isn't set when there is no bag to add to.
    bag->AddPetItem({pet, 0}, true, 1);
}
