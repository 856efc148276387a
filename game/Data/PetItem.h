#pragma once
// One pet kind of a minigame's pet catalogue; its position in the catalogue is its pet id.

#include "game/Data/ShopItem.h"

#include <string>
#include <vector>

struct PetItem : ShopItem {
    static constexpr std::string_view kTableFile = "data/SO_PetItemDataV2.json";
    static constexpr std::string_view kArrayField = "m_petItems";
    static constexpr int kRarities = 5;
    static constexpr int kMaxPets = 40;  // the stored pet-count grid holds ids 0 to 39
    static const TableFields<PetItem>& Fields();
    static void CheckTable(const std::vector<PetItem>& all, const JsonEntry& root);

    double m_baseMultiplier = 0;  // coin-multiplier bonus at level 0
    std::string m_mesh;
    std::vector<std::string> m_mats;
    std::string m_trailMat;
    int m_rarityIndex = 0;  // 0 to 4; 4 is the top rarity
    int m_id = 0;           // number written into the pet-purchase analytics events
    int m_gemPrice = 0;
};
