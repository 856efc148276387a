#pragma once
// One wing of a minigame's wing catalogue; its position in the catalogue is its wing id.

#include "game/Data/ShopItem.h"

#include <string>

struct WingDisplayData : ShopItem {
    static constexpr std::string_view kTableFile = "data/SO_WingShopData.json";
    static constexpr std::string_view kArrayField = "m_wingShopItemData";
    static const TableFields<WingDisplayData>& Fields();

    std::string m_wingsData;  // name of the wing model
    float m_climbSpeed = 0;   // added to the wearer's base climb speed
    int m_gemPrice = 0;       // in the wing unlock popup
};
