/*
 * Loads the wing table from its default file, a path or a JSON text and hands it out as a shared
 * constant catalogue built by Make. IndexOf turns a record back into its position.
 */
#include "game/Data/SO_WingShopData.h"

std::shared_ptr<const SO_WingShopData> SO_WingShopData::LoadDefault() { return Make(LoadTable<WingDisplayData>()); }

std::shared_ptr<const SO_WingShopData> SO_WingShopData::Load(const std::filesystem::path& path) {
    return Make(LoadTable<WingDisplayData>(path));
}

std::shared_ptr<const SO_WingShopData> SO_WingShopData::Parse(std::string_view json, const std::string& displayName) {
    return Make(ParseTable<WingDisplayData>(json, displayName));
}

int SO_WingShopData::IndexOf(const ShopItem* entry) const {
    for (size_t i = 0; i < m_wingShopItemData.size(); ++i) {
        // Matches by address, so only an entry of this very catalogue has an index.
        if (&m_wingShopItemData[i] == entry) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<const SO_WingShopData> SO_WingShopData::Make(std::vector<WingDisplayData> records) {
    auto catalogue = std::make_shared<SO_WingShopData>();
    catalogue->m_wingShopItemData = std::move(records);
    return catalogue;
}
