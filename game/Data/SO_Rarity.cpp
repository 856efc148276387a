/*
 * Loads the rarity table from its default file, a path or a JSON text; all three ways end in Make,
 * which moves the records into a shared constant object.
 */
#include "game/Data/SO_Rarity.h"

std::shared_ptr<const SO_Rarity> SO_Rarity::LoadDefault() { return Make(LoadTable<RarityColor>()); }

std::shared_ptr<const SO_Rarity> SO_Rarity::Load(const std::filesystem::path& path) {
    return Make(LoadTable<RarityColor>(path));
}

std::shared_ptr<const SO_Rarity> SO_Rarity::Parse(std::string_view json, const std::string& displayName) {
    return Make(ParseTable<RarityColor>(json, displayName));
}

const RarityColor* SO_Rarity::At(int rarity) const {
    // The range test comes before the cast, since a negative index would turn into a huge size_t.
    if (rarity < 0 || rarity >= static_cast<int>(m_rarityColors.size())) {
        return nullptr;
    }
    return &m_rarityColors[static_cast<size_t>(rarity)];
}

std::shared_ptr<const SO_Rarity> SO_Rarity::Make(std::vector<RarityColor> records) {
    auto catalogue = std::make_shared<SO_Rarity>();
    catalogue->m_rarityColors = std::move(records);
    return catalogue;
}
