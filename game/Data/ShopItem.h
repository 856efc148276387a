#pragma once
// A sellable item: a name, a coin price and the number of unlock steps (watched ads) it needs.

#include "engine/data/LoadTable.h"
#include "game/Data/DisplayItem.h"

#include <string>

struct ShopItem : DisplayItem {
    std::string m_itemName;
    double m_itemPrice = 0;  // coins; 0 means free of coins
    int m_itemAdAmount = 0;  // unlock steps

    // The catalogue fields every sellable record shares, for the field list of a record type T.
    // The price must not be negative.
    template <class T>
    static TableFields<T> Fields();

    // Refuses an ad count below 1: such an item could never be unlocked by a paid step and would pass as bought.
    static void CheckBuyable(const ShopItem& item, const JsonEntry& entry);
};

template <class T>
TableFields<T> ShopItem::Fields() {
    return {
        table::Optional<T, std::string>("icon", &T::m_displayIcon),
        table::Required<T, std::string>("name", &T::m_itemName),
        table::Optional<T, double>("price", &T::m_itemPrice),
        table::Required<T, int>("adAmount", &T::m_itemAdAmount),
        table::Check<T>([](const T& item, const JsonEntry& entry) {
            if (!(item.m_itemPrice >= 0)) {
                entry.Fail("price", "must be 0 or above");
            }
        }),
    };
}

inline void ShopItem::CheckBuyable(const ShopItem& item, const JsonEntry& entry) {
    if (item.m_itemAdAmount < 1) {
        entry.Fail("adAmount", "must be 1 or more for an item that can be bought");
    }
}
