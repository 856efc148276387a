#pragma once
// The maps of a minigame scene, in map-index order, as authored in the maps table.

#include "game/Maps/TeleportLocation.h"

#include <string>
#include <string_view>
#include <vector>

struct MapData_SO {
    std::vector<TeleportLocation> m_locations;

    // A broken table (a climb multiplier of 0 or below, a negative cup price, a missing field) is a
    // DataAssetError naming the file, the map and the field.
    static MapData_SO LoadDefault();
    // Another scene's table, under assets/.
    static MapData_SO Load(const std::string& relative);
    static MapData_SO Parse(std::string_view json, const std::string& displayName);
};
