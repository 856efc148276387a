/*
 * Connects the wing zones below the manager with the shared unlock popup. Awake gathers and
 * subscribes to them once, and each later map switch moves and re-dresses the same zones instead
 * of creating new ones.
 */
#include "game/PurchasableZone/WingPurchasableManager.h"

#include "engine/core/GameObject.h"
#include "game/PurchasableZone/InteractPosHolder.h"
#include "game/PurchasableZone/UnlockWingPopup.h"
#include "game/PurchasableZone/WingPurchasableZone.h"
#include "game/PurchasableZone/ZoneLayout.h"

void WingPurchasableManager::Awake() {
    m_wingZones = ZoneLayout::Collect<WingPurchasableZone>(gameObject());
    for (const Ref<WingPurchasableZone>& zone : m_wingZones) {
        zone->InitWingZone();
        // Hidden zones are subscribed too, since a later map can show them again with another id.
        zone->OnTryUnlock.AddListener(*this, [this](WingPurchasableZone& entered) { OpenPopup(entered); });
    }
}

void WingPurchasableManager::SetMap(const InteractPosHolder& map) {
    SetWingPos(map.m_wingPos);
    SetWingsIds(map.m_wingsIds);
}

void WingPurchasableManager::SetWingPos(const std::vector<Ref<Transform>>& pos) {
    ZoneLayout::Place(m_wingZones, pos, "WingPurchasableManager");
}

void WingPurchasableManager::SetWingsIds(const std::vector<int>& ids) {
    // With 5 zones and 3 ids, zones 0 to 2 are dressed and zones 3 and 4 are hidden.
    ZoneLayout::Dress(m_wingZones, ids, "WingPurchasableManager",
                      [](WingPurchasableZone& zone, int id) { zone.SetId(id); });
}

void WingPurchasableManager::OpenPopup(WingPurchasableZone& zone) {
    if (m_wingPopup && m_wingPopup->SetWingData(zone)) {
        m_wingPopup->Show();
    }
}
