/*
 * Tells the table loader which fields a rarity entry has and insists on five entries, because pets
 * refer to them by rarity index 0 to 4.
 */
#include "game/Data/RarityColor.h"

void RarityColor::CheckTable(const std::vector<RarityColor>& all, const JsonEntry& root) {
    if (all.size() != 5) {
        root.Fail(std::string(kArrayField), "needs exactly 5 rarities, has " + std::to_string(all.size()));
    }
}

const TableFields<RarityColor>& RarityColor::Fields() {
    static const TableFields<RarityColor> fields{
        table::Required("rarity", &RarityColor::m_rarity),
        table::Required("color", &RarityColor::m_color),
        table::Optional("buttonSprite", &RarityColor::m_buttonSprite),
    };
    return fields;
}
