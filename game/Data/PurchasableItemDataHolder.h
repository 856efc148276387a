#pragma once
// The unlock progress of every skin or wing of a scene, in memory only: record i belongs to item id i.

#include "game/Data/SkinItemAdStats.h"

#include <vector>

class PurchasableItemDataHolder {
public:
    virtual ~PurchasableItemDataHolder() = default;

    // Appends the record of the next item id.
    void AddInit(SkinItemAdStats item) { m_items.push_back(item); }

    std::vector<SkinItemAdStats> m_items;
};
