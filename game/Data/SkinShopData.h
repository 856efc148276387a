#pragma once
// One skin of a minigame's skin catalogue; its position in the catalogue is its skin id.

#include "game/Data/ShopItem.h"

#include <string>
#include <vector>

struct SkinShopData : ShopItem {
    static constexpr std::string_view kTableFile = "data/SO_ShopData.json";
    static constexpr std::string_view kArrayField = "m_shopItemData";
    static const TableFields<SkinShopData>& Fields();
    // Skin 0 is owned on every install; every other skin must be buyable.
    static void CheckTable(const std::vector<SkinShopData>& all, const JsonEntry& root);

    std::string m_mesh;
    std::vector<std::string> m_materials;  // in renderer order
    std::string m_raceIcon;                // the wearer's icon on the height progress bar
};
