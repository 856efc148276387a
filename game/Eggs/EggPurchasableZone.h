#pragma once
// An egg stand in the world: its price label, and the news that the player walked in, with the stand's egg index.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/PurchasableZone/BasePurchasableZone.h"

#include <cstdint>

class Text;

class EggPurchasableZone : public BasePurchasableZone {
public:
    // The stand's egg index; set by the egg manager at creation.
    int m_petData = 0;
    // From the scene: the price label (may be missing).
    Ref<Text> m_text;
    // Raised with the egg index each time a player motor enters the stand.
    Event<int> OnUnlockDone;

    void SetPrice(int64_t price);
    void UnlockDone() override;
};
