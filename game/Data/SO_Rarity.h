#pragma once
// The rarity table: names, colours and bag-slot sprites by rarity 0 to 4.

#include "game/Data/RarityColor.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SO_Rarity {
public:
    // The highest rarity: its names show in rainbow text and its reveal plays the divine sound.
    static constexpr int kTopRarity = 4;

    // Each throws DataAssetError naming the file, the entry and the field of a table that would break the game.
    static std::shared_ptr<const SO_Rarity> LoadDefault();
    static std::shared_ptr<const SO_Rarity> Load(const std::filesystem::path& path);
    static std::shared_ptr<const SO_Rarity> Parse(std::string_view json, const std::string& displayName);

    std::vector<RarityColor> m_rarityColors;

    // The entry for `rarity`; null for a rarity outside the table.
    const RarityColor* At(int rarity) const;

private:
    static std::shared_ptr<const SO_Rarity> Make(std::vector<RarityColor> records);
};
