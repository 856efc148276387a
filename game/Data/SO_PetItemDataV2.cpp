/*
 * Loads the pet table from the default file, a given path or a JSON text, and wraps the records in
 * a shared constant catalogue through Make. Ids and records are then translated both ways by
 * position.
 */
#include "game/Data/SO_PetItemDataV2.h"

std::shared_ptr<const SO_PetItemDataV2> SO_PetItemDataV2::LoadDefault() { return Make(LoadTable<PetItem>()); }

std::shared_ptr<const SO_PetItemDataV2> SO_PetItemDataV2::Load(const std::filesystem::path& path) {
    return Make(LoadTable<PetItem>(path));
}

std::shared_ptr<const SO_PetItemDataV2> SO_PetItemDataV2::Parse(std::string_view json, const std::string& displayName) {
    return Make(ParseTable<PetItem>(json, displayName));
}

const PetItem* SO_PetItemDataV2::At(int id) const {
    if (id < 0 || id >= static_cast<int>(m_petItems.size())) {
        return nullptr;
    }
    return &m_petItems[static_cast<size_t>(id)];
}

int SO_PetItemDataV2::IndexOf(const ShopItem* entry) const {
    for (size_t i = 0; i < m_petItems.size(); ++i) {
        // Compares addresses, not contents, so a copy of a pet gives -1 even if its fields are
        // equal.
        if (&m_petItems[i] == entry) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::shared_ptr<const SO_PetItemDataV2> SO_PetItemDataV2::Make(std::vector<PetItem> records) {
    auto catalogue = std::make_shared<SO_PetItemDataV2>();
    catalogue->m_petItems = std::move(records);
    return catalogue;
}
