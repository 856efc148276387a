/*
 * Collects the skin zones once, hooks their entries and passes an entered zone to the popup. A map
 * switch places the zones before giving them ids, and needs the list from Awake.
 */
#include "game/PurchasableZone/SkinPurchasableManager.h"

#include "engine/core/GameObject.h"
#include "game/PurchasableZone/InteractPosHolder.h"
#include "game/PurchasableZone/SkinPurchasableZone.h"
#include "game/PurchasableZone/UnlockSkinPopup.h"
#include "game/PurchasableZone/ZoneLayout.h"

void SkinPurchasableManager::Awake() {
    m_skinZones = ZoneLayout::Collect<SkinPurchasableZone>(gameObject());
    for (const Ref<SkinPurchasableZone>& zone : m_skinZones) {
        zone->OnTryUnlock.AddListener(*this, [this](SkinPurchasableZone& entered) { OpenPopup(entered); });
    }
}

void SkinPurchasableManager::SetMap(const InteractPosHolder& map) {
    SetSkinPos(map.m_skinPos);
    SetSkinsIds(map.m_skinIds);
}

void SkinPurchasableManager::SetSkinPos(const std::vector<Ref<Transform>>& pos) {
    ZoneLayout::Place(m_skinZones, pos, "SkinPurchasableManager");
}

void SkinPurchasableManager::SetSkinsIds(const std::vector<int>& ids) {
    // SetId decides itself whether the zone shows. Switching it on here as well would bring back
    // zones of skins already owned.
    ZoneLayout::Dress(m_skinZones, ids, "SkinPurchasableManager",
                      [](SkinPurchasableZone& zone, int id) { zone.SetId(id); });
}

void SkinPurchasableManager::OpenPopup(SkinPurchasableZone& zone) {
    // The popup opens only if it accepts the zone's skin.
    if (m_skinPopup && m_skinPopup->SetSkinData(zone)) {
        m_skinPopup->Show();
    }
}
