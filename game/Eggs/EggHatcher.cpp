/*
 * Carries a hatch from the chance roll to the pet in the bag and announces the outcome through
 * events. SetEggsData and then SetCurrentPetPool choose the egg; until both have succeeded, Hatch
 * buys nothing. Hatch and ReceivePet both hand over the pet through Deliver before they raise
 * OnReveal. During auto hatch, RevealDone schedules the next Hatch, and the loop ends when the bag
 * is full, the purchase fails or no pet is found.
 */
#include "game/Eggs/EggHatcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/WhileAlive.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/PetItem.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/Pet/PetBag.h"
#include "game/PurchasableZone/UnlockPopupSteps.h"
#include "services/ads/AdsAdapter.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/UI/UINotify.h"

// Takes each chance off the roll until the rest fits. With chances 50, 30 and 20, a roll of 85
// becomes 35, then 5, and picks position 2. A chance of 0 is not picked, and chances that add up
// to less than 100 leave the highest rolls with -1.
int EggHatcher::PickPosition(int roll, const std::vector<int>& chances) {
    for (size_t k = 0; k < chances.size(); ++k) {
        if (roll < chances[k]) {
            return static_cast<int>(k);
        }
        roll -= chances[k];
    }
    return -1;
}

void EggHatcher::SetEggsData(std::shared_ptr<const EggsData> data) {
    if (data == m_currentData) {
        return;
    }
    m_currentData = std::move(data);
    // Forces the next SetCurrentPetPool to read the price again, even if the new map's egg has the
    // same number.
    m_currentIndex = -1;
    m_price = 0;
}

bool EggHatcher::SetCurrentPetPool(int egg) {
    if (!m_currentData || egg < 0 || egg >= static_cast<int>(m_currentData->m_eggs.size())) {
        return false;
    }
    if (egg != m_currentIndex) {
        m_price = m_currentData->m_eggs[static_cast<size_t>(egg)].m_price;
        m_currentIndex = egg;
    }
    // Pets unlocked elsewhere since the last opening show at once, even on the same egg.
    RefreshCells();
    return true;
}

int EggHatcher::CellPetId(int k) const {
    return m_currentData && m_currentIndex >= 0 ? m_currentData->PetId(m_currentIndex, k) : -1;
}

int EggHatcher::CellChance(int k) const {
    // The chances belong to the map's data, not to one egg. at() throws for a position outside the
    // list.
    return m_currentData ? m_currentData->m_chances.at(static_cast<size_t>(k)) : 0;
}

void EggHatcher::Hatch() {
    PetBag* bag = m_inventory.get();
    // An index of 0 or more implies that m_currentData is set, so it is used below without a null
    // test.
    if (m_currentIndex < 0 || !bag || bag->IsFull()) {
        StopAutoHatch();
        return;
    }
    const int k = PickPosition(Random::Range(0, 100), m_currentData->m_chances);
    const int id = k < 0 ? -1 : CellPetId(k);
    const PetItem* pet = CataloguePet(id);
    if (!pet) {
        // Stops without OnAutoHatchChanged; listeners learn of this end through OnNoPet alone.
        StopAutoHatchSilently();
        OnNoPet.Invoke();
        return;
    }
    {
        // The price and the pet are kept together or not at all.
        const PlayerPrefs::Action hatch;
        MoneyController* wallet = m_moneyController.get();
        if (!wallet || !wallet->AttemptPurchase(static_cast<double>(m_price))) {
            StopAutoHatch();
            return;
        }
        // An auto hatch run is logged once, when AutoHatch starts it.
        if (!m_autoHatch) {
            TrackingEvent::LogFirebase(kHatchEvent);
        }
        Deliver(id, *pet);
    }
    // Raised after the action's scope has closed, with price and pet already settled.
    OnReveal.Invoke({id, pet, true, !m_quickHatch && !m_autoHatch});
}

void EggHatcher::AutoHatch() {
    PetBag* bag = m_inventory.get();
    if (m_autoHatch || m_currentIndex < 0 || !bag || bag->IsFull()) {
        return;
    }
    MoneyController* wallet = m_moneyController.get();
    // Checked before the ad, so nobody watches one for a hatch they cannot pay. No coins are taken
    // here; Hatch does that and repeats the checks, as things may change during the ad.
    if (!wallet || wallet->m_totalMoney < static_cast<double>(m_price)) {
        if (UINotify* notify = UINotify::Instance.get()) {
            notify->NotifyMoney();
        }
        return;
    }
    UnlockPopupSteps::ShowRewarded(AdsAdapter::where::rw_climb_auto_hatch_egg, WhileAlive(*this, [this] {
                                       TrackingEvent::LogFirebase(kAutoHatchEvent);
                                       // Set before Hatch, which reads it to skip the single-hatch
                                       // log and the egg clip.
                                       m_autoHatch = true;
                                       OnAutoHatchChanged.Invoke(true);
                                       Hatch();
                                   }));
}

void EggHatcher::StopAutoHatch() {
    if (!m_autoHatch) {
        return;
    }
    StopAutoHatchSilently();
    OnAutoHatchChanged.Invoke(false);
}

void EggHatcher::StopAutoHatchSilently() {
    m_autoHatch = false;
    // Drops a hatch that is still waiting for its delay.
    m_rehatchHandle.Kill();
}

void EggHatcher::RevealDone() {
    if (!m_autoHatch) {
        return;
    }
    // A second call during the delay replaces the pending hatch, so two never run from one reveal.
    m_rehatchHandle.Kill();
    m_rehatchHandle = Tween::DelayedCall(kReHatchSeconds, WhileAlive(*this,
                                                                     [this] {
                                                                         // Auto hatch may have ended during the delay.
                                                                         if (m_autoHatch) {
                                                                             Hatch();
                                                                         }
                                                                     }))
                          .SetLink(gameObject());
}

bool EggHatcher::ReceivePet(int id) {
    const PetItem* pet = CataloguePet(id);
    if (!pet) {
        return false;
    }
    Deliver(id, *pet);
    OnReveal.Invoke({id, pet, false, false});
    return true;
}

const PetItem* EggHatcher::CataloguePet(int id) const {
    const VezezIvuDido_DataController* data = m_dataController.get();
    return data && data->m_petData ? data->m_petData->At(id) : nullptr;
}

void EggHatcher::Deliver(int id, const PetItem& pet) {
    // ReceivePet opens no action of its own, so this one groups the unlock with the bag change.
    const PlayerPrefs::Action delivery;
    // The controller needs no null test: both callers got their pet from CataloguePet, which
    // returns null without one.
    if (!m_dataController->IsPetUnlock(id)) {
        m_dataController->SetPetUnlock(id, true);
        RefreshCells();
    }
    if (PetBag* bag = m_inventory.get()) {
        bag->AddPetItem({&pet, 0}, true, 1);
        // -1 means no slot is free, and the equipped pets are then left as they are.
        if (bag->currentEmptySlot() != -1) {
            bag->AutoSortAndEquipPet();
        }
    }
}

void EggHatcher::RefreshCells() {
    const VezezIvuDido_DataController* data = m_dataController.get();
    for (int k = 0; k < EggsData::kPetsPerEgg; ++k) {
        const int id = CellPetId(k);
        // A position without a pet, or a missing controller, counts as locked.
        m_cellUnlocked[static_cast<size_t>(k)] = data && id >= 0 && data->IsPetUnlock(id);
    }
    OnCellsChanged.Invoke();
}
