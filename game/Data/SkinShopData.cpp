/*
 * Describes skin records to the table loader: the shared ShopItem fields plus the optional look of
 * the skin. The buyable rule needs a record's position, so it sits in CheckTable and not in the
 * field list.
 */
#include "game/Data/SkinShopData.h"

void SkinShopData::CheckTable(const std::vector<SkinShopData>& all, const JsonEntry& root) {
    if (all.empty()) {
        root.Fail(std::string(kArrayField), "needs at least one skin (skin 0 is always owned)");
    }
    const std::vector<JsonEntry> entries = root.Array(kArrayField);
    // Starts at 1 because skin 0 is owned from the start and needs no unlock steps.
    for (size_t i = 1; i < all.size(); ++i) {
        ShopItem::CheckBuyable(all[i], entries[i]);
    }
}

const TableFields<SkinShopData>& SkinShopData::Fields() {
    static const TableFields<SkinShopData> fields = [] {
        TableFields<SkinShopData> list = ShopItem::Fields<SkinShopData>();
        list.insert(list.end(), {
                                    table::Optional("mesh", &SkinShopData::m_mesh),
                                    table::Optional("materials", &SkinShopData::m_materials),
                                    table::Optional("raceIcon", &SkinShopData::m_raceIcon),
                                });
        return list;
    }();
    return fields;
}
