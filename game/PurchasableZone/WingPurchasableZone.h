#pragma once
// A world zone showing one wing not yet owned: walking in opens the wing unlock popup. It is a view of the
// wing's shared unlock progress and hides when the wing is owned.

#include "engine/core/Event.h"
#include "game/PurchasableZone/BaseAdZone.h"

struct WingDisplayData;

class WingPurchasableZone : public BaseAdZone {
public:
    // Ids from 15 on show the second ring.
    static constexpr int kIdsPerRing = 15;

    // Raised when the player walks in.
    Event<WingPurchasableZone&> OnTryUnlock;
    // The wing shown, from the scene's wing catalogue; null when the id is not in it.
    const WingDisplayData* Wing() const;
    // Hides the zone for an owned wing (unregistered); otherwise shows it, dresses it and registers it with
    // the wing holder in paid mode (wings are bought in one step).
    void InitWingZone();
    // Drops the registration of the wing shown, then dresses for wing `id`.
    void SetId(int id);
    void TryUnlock() override { OnTryUnlock.Invoke(*this); }
};
