/*
 * Uses a stand's position in the collected list as its egg index throughout: for the walk-in
 * event, the egg look, the price and the place. Awake has to fill the list before SetEggsData
 * runs, because a map's table is applied to the stands once and the same table handed in again is
 * ignored.
 */
#include "game/Eggs/EggsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Eggs/EggHatcher.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/HatchEggPopup.h"
#include "game/PurchasableZone/ZoneLayout.h"

#include <string>

void EggsManager::Awake() {
    m_eggs = ZoneLayout::Collect<EggPurchasableZone>(gameObject());
    for (size_t i = 0; i < m_eggs.size(); ++i) {
        EggPurchasableZone& stand = *m_eggs[i];
        stand.m_petData = static_cast<int>(i);
        stand.OnUnlockDone.AddListener(*this, [this](int egg) { OpenPopup(egg); });
    }
}

void EggsManager::OpenPopup(int i) {
    HatchEggPopup* popup = m_hatchPopup.get();
    if (!popup) {
        return;
    }
    // An index without a look passes null, and the popup then keeps the egg model it has.
    const MeshInfo* look =
        i >= 0 && i < static_cast<int>(m_eggMMList.size()) ? &m_eggMMList[static_cast<size_t>(i)] : nullptr;
    if (!popup->SetCurrentPetPool(i, look)) {
        Debug::LogError("EggsManager: the current map has no egg " + std::to_string(i));
        return;
    }
    popup->Show();
}

void EggsManager::SetEggsData(std::shared_ptr<const EggsData> data) {
    // Tables are compared by pointer, so changed eggs have to come as a new object to take effect.
    if (!data || data == m_currentMapEggData) {
        return;
    }
    m_currentMapEggData = data;
    // The hatcher gets the same table as the stands, so both work from one map.
    if (HatchEggPopup* popup = m_hatchPopup.get(); popup && popup->m_hatcher) {
        popup->m_hatcher->SetEggsData(data);
    }
    for (size_t i = 0; i < m_eggs.size(); ++i) {
        EggPurchasableZone* stand = m_eggs[i].get();
        if (!stand) {
            continue;
        }
        // A stand beyond the map's eggs has nothing to sell on this map.
        const bool sold = i < data->m_eggs.size();
        stand->gameObject().SetActive(sold);
        if (sold) {
            stand->SetPrice(data->m_eggs[i].m_price);
        }
    }
}

void EggsManager::SetEggPos(const std::vector<Transform*>& pos) {
    for (size_t i = 0; i < m_eggs.size() && i < pos.size(); ++i) {
        if (EggPurchasableZone* stand = m_eggs[i].get(); stand && pos[i]) {
            stand->transform().SetPosition(pos[i]->position());
        }
    }
}
