/*
 * Collects the pet zones once and passes each entered zone to the popup. A map switch moves the
 * zones, then gives them ids. Both steps work on the list filled in Awake, so that has to come
 * first.
 */
#include "game/PurchasableZone/PetPurchasableManager.h"

#include "engine/core/GameObject.h"
#include "game/PurchasableZone/InteractPosHolder.h"
#include "game/PurchasableZone/PetPurchasableZone.h"
#include "game/PurchasableZone/UnlockPetPopup.h"
#include "game/PurchasableZone/ZoneLayout.h"

void PetPurchasableManager::Awake() {
    m_petZones = ZoneLayout::Collect<PetPurchasableZone>(gameObject());
    for (const Ref<PetPurchasableZone>& zone : m_petZones) {
        zone->InitPetZone();
        zone->OnTryUnlock.AddListener(*this, [this](PetPurchasableZone& entered) { OpenPopup(entered); });
    }
}

void PetPurchasableManager::SetMap(const InteractPosHolder& map) {
    SetPetPos(map.m_petPos);
    SetPetIds(map.m_petIds);
}

void PetPurchasableManager::SetPetPos(const std::vector<Ref<Transform>>& pos) {
    ZoneLayout::Place(m_petZones, pos, "PetPurchasableManager");
}

void PetPurchasableManager::SetPetIds(const std::vector<int>& ids) {
    ZoneLayout::Dress(m_petZones, ids, "PetPurchasableManager", [](PetPurchasableZone& zone, int id) {
        zone.SetId(id);
        // Setting the id doesn't show a pet zone, so one hidden by a map with fewer ids is
        // switched on again here.
        zone.gameObject().SetActive(true);
    });
}

void PetPurchasableManager::OpenPopup(PetPurchasableZone& zone) {
    // A zone whose pet is not found is refused, and the popup stays closed.
    if (m_petPopup && m_petPopup->SetPetData(zone)) {
        m_petPopup->Show();
    }
}
