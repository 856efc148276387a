/*
 * Loads the skin table from its default file, a path or a JSON text and hands it out as a shared
 * constant catalogue built by Make. IndexOf turns a record back into its skin id.
 */
#include "game/Data/SO_ShopData.h"

std::shared_ptr<const SO_ShopData> SO_ShopData::LoadDefault() { return Make(LoadTable<SkinShopData>()); }

std::shared_ptr<const SO_ShopData> SO_ShopData::Load(const std::filesystem::path& path) {
    return Make(LoadTable<SkinShopData>(path));
}

std::shared_ptr<const SO_ShopData> SO_ShopData::Parse(std::string_view json, const std::string& displayName) {
    return Make(ParseTable<SkinShopData>(json, displayName));
}

int SO_ShopData::IndexOf(const ShopItem* entry) const {
    for (size_t i = 0; i < m_shopItemData.size(); ++i) {
        // Identity decides, so a copied record is not found.
        if (&m_shopItemData[i] == entry) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<const SO_ShopData> SO_ShopData::Make(std::vector<SkinShopData> records) {
    auto catalogue = std::make_shared<SO_ShopData>();
    catalogue->m_shopItemData = std::move(records);
    return catalogue;
}
