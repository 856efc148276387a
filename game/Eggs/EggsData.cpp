/*
 * Turns the JSON table of maps into EggsData entries and checks them in two stages. The fields of
 * an entry are read and checked through Fields; then CheckPets compares the whole list with the
 * pet catalogue, which the field readers do not see. LoadDefault and Parse differ in where the
 * JSON comes from and which name the errors carry.
 */
#include "game/Eggs/EggsData.h"

#include "engine/data/DataAssetError.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "utilities/Utils.h"

#include <numeric>

namespace {

void ReadEggs(EggsData& map, const JsonEntry& entry) {
    for (const JsonEntry& egg : entry.Array("m_eggs")) {
        const int price = egg.Int("m_price");
        if (price <= 0) {
            egg.Fail("m_price", "must be above 0");
        }
        map.m_eggs.push_back({price});
    }
    if (map.m_eggs.empty()) {
        entry.Fail("m_eggs", "needs at least one egg");
    }
}

void ReadChances(EggsData& map, const JsonEntry& entry) {
    if (!entry.Has("m_chances")) {
        // A map without its own chances gets a copy of the shared rarity chances and returns
        // before the checks below.
        map.m_chances.assign(Utils::RarityChances.begin(), Utils::RarityChances.end());
        return;
    }
    map.m_chances = table::ValueReader<std::vector<int>>::Read(entry, "m_chances");
    if (map.m_chances.size() != EggsData::kPetsPerEgg) {
        entry.Fail("m_chances", "needs one chance per pet of an egg (5)");
    }
    for (const int chance : map.m_chances) {
        if (chance < 0) {
            entry.Fail("m_chances", "a chance must not be negative");
        }
    }
    // The chances are whole percents: 50, 25, 15, 7, 3 passes, while 50, 25, 15, 7, 2 adds up to
    // 99 and does not.
    if (std::accumulate(map.m_chances.begin(), map.m_chances.end(), 0) != 100) {
        entry.Fail("m_chances", "the chances must add up to 100");
    }
}

}  // namespace

const TableFields<EggsData>& EggsData::Fields() {
    // Built once, on the first call, and shared by later loads.
    static const TableFields<EggsData> fields{
        table::Required("m_currentEggStart", &EggsData::m_currentEggStart),
        table::Check<EggsData>([](const EggsData& map, const JsonEntry& entry) {
            if (map.m_currentEggStart < 0) {
                entry.Fail("m_currentEggStart", "must not be negative");
            }
        }),
        table::Custom<EggsData>(ReadEggs),
        table::Custom<EggsData>(ReadChances),
    };
    return fields;
}

std::vector<EggsData> EggsData::LoadDefault(const SO_PetItemDataV2& pets) {
    std::vector<EggsData> maps = LoadTable<EggsData>();
    CheckPets(maps, pets, std::string{kTableFile});
    return maps;
}

std::vector<EggsData> EggsData::Parse(std::string_view json, const std::string& displayName,
                                      const SO_PetItemDataV2& pets) {
    std::vector<EggsData> maps = ParseTable<EggsData>(json, displayName);
    CheckPets(maps, pets, displayName);
    return maps;
}

void EggsData::CheckPets(const std::vector<EggsData>& maps, const SO_PetItemDataV2& pets, const std::string& file) {
    const int catalogue = static_cast<int>(pets.m_petItems.size());
    for (size_t i = 0; i < maps.size(); ++i) {
        const EggsData& map = maps[i];
        // Ids rise with the egg index and the position, so checking the last pet covers the map.
        // With a start of 10 and three eggs it is 10 + 5 x 2 + 4 = 24, which needs a catalogue of
        // at least 25 pets. ReadEggs demands at least one egg, so the egg index here does not fall
        // to -1.
        const int last = map.PetId(static_cast<int>(map.m_eggs.size()) - 1, kPetsPerEgg - 1);
        if (last >= catalogue) {
            throw DataAssetError(file, std::string{kArrayField} + "[" + std::to_string(i) + "].m_eggs",
                                 "names pet " + std::to_string(last) + " but the catalogue has " +
                                     std::to_string(catalogue) + " pets");
        }
    }
}
