#pragma once
// A minigame's pet catalogue; a record's position is its id. Records are used by identity, so the list never changes.

#include "game/Data/PetItem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SO_PetItemDataV2 {
public:
    // Each throws DataAssetError naming the file, the entry and the field of a table that would break the game.
    static std::shared_ptr<const SO_PetItemDataV2> LoadDefault();
    static std::shared_ptr<const SO_PetItemDataV2> Load(const std::filesystem::path& path);
    static std::shared_ptr<const SO_PetItemDataV2> Parse(std::string_view json, const std::string& displayName);

    std::vector<PetItem> m_petItems;

    // Pet `id`; null for an id outside the catalogue.
    const PetItem* At(int id) const;
    // The id of an entry of this catalogue, found by identity; -1 for anything else.
    int IndexOf(const ShopItem* entry) const;

private:
    static std::shared_ptr<const SO_PetItemDataV2> Make(std::vector<PetItem> records);
};
