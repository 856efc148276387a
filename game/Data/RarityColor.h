#pragma once
// One rarity: its display name, colour and the bag-slot background of pets of that rarity.

#include "engine/data/LoadTable.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

struct RarityColor {
    static constexpr std::string_view kTableFile = "data/SO_Rarity.json";
    static constexpr std::string_view kArrayField = "m_rarityColors";
    static const TableFields<RarityColor>& Fields();
    // One entry per pet rarity, 0 to 4.
    static void CheckTable(const std::vector<RarityColor>& all, const JsonEntry& root);

    std::string m_rarity;
    Color m_color;
    std::string m_buttonSprite;
};
