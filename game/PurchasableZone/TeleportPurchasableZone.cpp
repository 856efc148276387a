/*
 * Opens the linked popup on entry; without one, nothing happens.
 */
#include "game/PurchasableZone/TeleportPurchasableZone.h"

#include "game/UI/TeleportPopup.h"

void TeleportPurchasableZone::UnlockDone() {
    if (m_teleportPopup) {
        m_teleportPopup->Show();
    }
}
