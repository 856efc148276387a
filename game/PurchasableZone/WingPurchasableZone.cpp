/*
 * Turns a wing id into a visible zone, or into a hidden one when the id is not in the catalogue or
 * the wing is already owned. SetId repeats the same set-up for another wing, so one zone can serve
 * map after map.
 */
#include "game/PurchasableZone/WingPurchasableZone.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Data/WingDisplayData.h"

#include <algorithm>
#include <string>

const WingDisplayData* WingPurchasableZone::Wing() const {
    const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    if (data == nullptr || !data->m_wingShopData || ItemId() < 0 ||
        ItemId() >= static_cast<int>(data->m_wingShopData->m_wingShopItemData.size())) {
        return nullptr;
    }
    return &data->m_wingShopData->m_wingShopItemData[static_cast<size_t>(ItemId())];
}

void WingPurchasableZone::InitWingZone() {
    VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    const WingDisplayData* wing = Wing();
    if (wing == nullptr) {
        Debug::LogWarning("WingPurchasableZone: no wing " + std::to_string(ItemId()) + " in the catalogue");
        gameObject().SetActive(false);
        return;
    }
    // data needs no check of its own here: Wing returns null without a data controller.
    if (data->IsWingUnlocked(ItemId())) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    ShowModel(ItemId());
    if (data->m_wingDataHolder) {
        data->m_wingDataHolder->AddItem(*this, true);
    }
    // Ids 0 to 14 give ring 0 and 15 to 29 ring 1; id 45 would give 3 and is clamped to 1.
    SetRing(std::clamp(ItemId() / kIdsPerRing, 0, 1));
}

void WingPurchasableZone::SetId(int id) {
    // Must come before SetItemId, so that the event still goes out under the old wing's id.
    RaiseDestroyed();
    SetItemId(id);
    InitWingZone();
}
