#pragma once
// The eggs of one map: the pet id of the first egg's first pet, one price per stand, and the chance of each of
// an egg's five pets. Egg e holds the pets m_currentEggStart + 5 x e + k, k = 0..4 in chance order.

#include "engine/data/LoadTable.h"
#include "game/Eggs/EggInfo.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SO_PetItemDataV2;

struct EggsData {
    static constexpr int kPetsPerEgg = 5;
    static constexpr std::string_view kTableFile = "data/EggsData.json";
    static constexpr std::string_view kArrayField = "m_maps";
    static const TableFields<EggsData>& Fields();

    int m_currentEggStart = 0;
    std::vector<EggInfo> m_eggs;
    std::vector<int> m_chances;  // percent per egg position, summing to 100

    // The pet id of position k of egg e.
    int PetId(int egg, int k) const { return m_currentEggStart + kPetsPerEgg * egg + k; }

    // Every map's table, checked against the pet catalogue too: an egg that names a pet outside it is a
    // DataAssetError naming the file, the map and the field.
    static std::vector<EggsData> LoadDefault(const SO_PetItemDataV2& pets);
    static std::vector<EggsData> Parse(std::string_view json, const std::string& displayName,
                                       const SO_PetItemDataV2& pets);

private:
    static void CheckPets(const std::vector<EggsData>& maps, const SO_PetItemDataV2& pets, const std::string& file);
};
