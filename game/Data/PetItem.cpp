/*
 * Describes to the table loader how a pet record is read and which values it refuses. Fields()
 * extends the shared ShopItem fields with the pet ones and a check per record, while CheckTable
 * judges the list as a whole.
 */
#include "game/Data/PetItem.h"

void PetItem::CheckTable(const std::vector<PetItem>& all, const JsonEntry& root) {
    // A pet's id is its position, so a 41st pet would get id 40, for which the saved grid of ids 0
    // to 39 has no place.
    if (all.size() > static_cast<size_t>(kMaxPets)) {
        root.Fail(std::string(kArrayField),
                  "holds " + std::to_string(all.size()) + " pets; at most 40 fit the saved pet counts");
    }
}

const TableFields<PetItem>& PetItem::Fields() {
    static const TableFields<PetItem> fields = [] {
        TableFields<PetItem> list = ShopItem::Fields<PetItem>();
        list.insert(list.end(), {
                                    table::Required("baseMultiplier", &PetItem::m_baseMultiplier),
                                    table::Optional("mesh", &PetItem::m_mesh),
                                    table::Optional("materials", &PetItem::m_mats),
                                    table::Optional("trailMaterial", &PetItem::m_trailMat),
                                    table::Required("rarity", &PetItem::m_rarityIndex),
                                    table::Optional("id", &PetItem::m_id),
                                    table::Optional("gemPrice", &PetItem::m_gemPrice),
                                    table::Check<PetItem>([](const PetItem& pet, const JsonEntry& entry) {
                                        // Every pet must be buyable, including the one at position
                                        // 0, unlike the skin table, which exempts its first entry.
                                        ShopItem::CheckBuyable(pet, entry);
                                        // Written as a negated comparison so that NaN is refused
                                        // as well as 0 and negative values.
                                        if (!(pet.m_baseMultiplier > 0)) {
                                            entry.Fail("baseMultiplier", "must be above 0");
                                        }
                                        if (pet.m_rarityIndex < 0 || pet.m_rarityIndex >= kRarities) {
                                            entry.Fail("rarity", "must be 0 to 4");
                                        }
                                        if (pet.m_gemPrice < 0) {
                                            entry.Fail("gemPrice", "must be 0 or above");
                                        }
                                    }),
                                });
        return list;
    }();
    return fields;
}
