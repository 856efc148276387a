/*
 * Three ways to fill the same list of maps: the default table, JSON text in memory, or a file
 * resolved through AssetPaths. Load passes the relative path along as the table's display name.
 */
#include "game/Maps/MapData_SO.h"

#include "engine/data/AssetPaths.h"
#include "engine/data/JsonTable.h"

MapData_SO MapData_SO::LoadDefault() { return {LoadTable<TeleportLocation>()}; }

MapData_SO MapData_SO::Parse(std::string_view json, const std::string& displayName) {
    return {ParseTable<TeleportLocation>(json, displayName)};
}

MapData_SO MapData_SO::Load(const std::string& relative) {
    return {ReadTable<TeleportLocation>(JsonTable::Load(AssetPaths::File(relative), relative).Root())};
}
