#pragma once
// A world zone showing one pet, with a ring of its rarity: walking in opens the pet unlock popup. It counts
// the ads watched towards its pet itself and never hides.

#include "engine/core/Event.h"
#include "game/PurchasableZone/BaseAdZone.h"

struct PetItem;

class PetPurchasableZone : public BaseAdZone {
public:
    // Raised when the player walks in.
    Event<PetPurchasableZone&> OnTryUnlock;
    // Ads watched towards this zone's pet, in memory only; kept across re-dressing.
    int m_currentAdAmount = 0;
    // Ads the pet needs.
    int m_totalAdAmount = 0;

    // The pet shown, from the scene's pet catalogue; null when the id is not in it.
    const PetItem* Pet() const;
    // Dresses the zone for its pet id: model, ads needed, ring; the ad count stays.
    void InitPetZone();
    void SetId(int id);
    void TryUnlock() override { OnTryUnlock.Invoke(*this); }
};
