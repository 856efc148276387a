/*
 * Looks up the zone's id in the pet catalogue and takes the ad total and ring from the record
 * found.
 */
#include "game/PurchasableZone/PetPurchasableZone.h"

#include "engine/core/Debug.h"
#include "game/Data/PetItem.h"
#include "game/Data/VezezIvuDido_DataController.h"

#include <algorithm>
#include <string>

const PetItem* PetPurchasableZone::Pet() const {
    const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    return data != nullptr && data->m_petData ? data->m_petData->At(ItemId()) : nullptr;
}

void PetPurchasableZone::InitPetZone() {
    const PetItem* pet = Pet();
    if (pet == nullptr) {
        // Model, ad total and ring stay as they were.
        Debug::LogWarning("PetPurchasableZone: no pet " + std::to_string(ItemId()) + " in the catalogue");
        return;
    }
    ShowModel(ItemId());
    m_totalAdAmount = pet->m_itemAdAmount;
    // Rarity 2 or lower gives ring 0, 3 gives ring 1, 4 or higher gives ring 2.
    SetRing(std::clamp(pet->m_rarityIndex - 2, 0, 2));
}

void PetPurchasableZone::SetId(int id) {
    SetItemId(id);
    InitPetZone();
}
