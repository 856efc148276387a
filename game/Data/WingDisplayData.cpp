/*
 * Builds the field table through which a wing entry is read: the shared shop item fields first,
 * then the wing's own, then a check over the whole entry.
 */
#include "game/Data/WingDisplayData.h"

const TableFields<WingDisplayData>& WingDisplayData::Fields() {
    // Built once, on the first call; later calls return the same list.
    static const TableFields<WingDisplayData> fields = [] {
        TableFields<WingDisplayData> list = ShopItem::Fields<WingDisplayData>();
        list.insert(list.end(),
                    {
                        table::Optional("wingsData", &WingDisplayData::m_wingsData),
                        table::Required("climbSpeed", &WingDisplayData::m_climbSpeed),
                        table::Optional("gemPrice", &WingDisplayData::m_gemPrice),
                        table::Check<WingDisplayData>([](const WingDisplayData& wing, const JsonEntry& entry) {
                            ShopItem::CheckBuyable(wing, entry);
                            // Written as a negated comparison so that NaN fails too: NaN >= 0 is
                            // false, while 0 itself passes.
                            if (!(wing.m_climbSpeed >= 0)) {
                                entry.Fail("climbSpeed", "must be 0 or above");
                            }
                            if (wing.m_gemPrice < 0) {
                                entry.Fail("gemPrice", "must be 0 or above");
                            }
                        }),
                    });
        return list;
    }();
    return fields;
}
