#pragma once
// A world zone that opens the map list when the player walks in.

#include "engine/core/Ref.h"
#include "game/PurchasableZone/BasePurchasableZone.h"

class TeleportPopup;

class TeleportPurchasableZone : public BasePurchasableZone {
public:
    Ref<TeleportPopup> m_teleportPopup;

    void UnlockDone() override;
};
