#pragma once
// A world zone showing one skin not yet owned: walking in opens the skin unlock popup. It is a view of the
// skin's shared unlock progress and hides when the skin is owned.

#include "engine/core/Event.h"
#include "game/PurchasableZone/BaseAdZone.h"

struct SkinShopData;

class SkinPurchasableZone : public BaseAdZone {
public:
    // Ids from 15 on show the second ring.
    static constexpr int kIdsPerRing = 15;

    // Raised when the player walks in.
    Event<SkinPurchasableZone&> OnTryUnlock;
    // The last progress the holder pushed.
    int m_currentCnt = 0;
    int m_maxCnt = 0;

    // The skin shown, from the scene's skin catalogue; null when the id is not in it.
    const SkinShopData* Skin() const;
    // Hides the zone for an owned skin (unregistered); otherwise shows it, dresses it and registers it with
    // the skin holder (paid mode for a priced skin).
    void InitSkinZone();
    // Drops the registration of the skin shown, then dresses for skin `id`.
    void SetId(int id);
    void OnUpdateAdAmount(int amount, int maxAmount) override;
    void TryUnlock() override { OnTryUnlock.Invoke(*this); }
};
