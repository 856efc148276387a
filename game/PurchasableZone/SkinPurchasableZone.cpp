/*
 * Checks the zone's id against the skin catalogue and the owned skins, then either hides the zone
 * or shows and registers it. From then on progress arrives through OnUpdateAdAmount. A change of
 * id has to drop the old registration before the new one is made.
 */
#include "game/PurchasableZone/SkinPurchasableZone.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/Data/SkinShopData.h"
#include "game/Data/VezezIvuDido_DataController.h"

#include <algorithm>
#include <string>

const SkinShopData* SkinPurchasableZone::Skin() const {
    const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    if (data == nullptr || !data->m_skinData || ItemId() < 0 ||
        ItemId() >= static_cast<int>(data->m_skinData->m_shopItemData.size())) {
        return nullptr;
    }
    return &data->m_skinData->m_shopItemData[static_cast<size_t>(ItemId())];
}

void SkinPurchasableZone::InitSkinZone() {
    VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    const SkinShopData* skin = Skin();
    if (skin == nullptr) {
        Debug::LogWarning("SkinPurchasableZone: no skin " + std::to_string(ItemId()) + " in the catalogue");
        gameObject().SetActive(false);
        return;
    }
    // Skin() returned a record, so data can't be null here.
    if (data->IsSkinUnlocked(ItemId())) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    ShowModel(ItemId());
    if (data->m_skinDataHolder) {
        data->m_skinDataHolder->AddItem(*this, skin->m_itemPrice > 0);
    }
    // Id 14 gives ring 0 and id 15 ring 1; id 30 would give 2 and is held at 1.
    SetRing(std::clamp(ItemId() / kIdsPerRing, 0, 1));
}

void SkinPurchasableZone::SetId(int id) {
    // Raised while ItemId() still returns the old id, so a listener can tell which skin the zone
    // is leaving.
    RaiseDestroyed();
    SetItemId(id);
    InitSkinZone();
}

void SkinPurchasableZone::OnUpdateAdAmount(int amount, int maxAmount) {
    BaseAdZone::OnUpdateAdAmount(amount, maxAmount);
    m_currentCnt = amount;
    m_maxCnt = maxAmount;
}
