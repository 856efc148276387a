/*
 * Builds the shared, read-only list of minigame records from JSON, taken from a file or from text
 * in memory. The public loaders differ only in their source: each passes the root entry to
 * FromRoot, which reads the records through the field list in MiniGameData::Fields.
 */
#include "utilities/Data/SO_MiniGameData.h"

#include "engine/data/AssetPaths.h"
#include "engine/data/JsonTable.h"

std::shared_ptr<const SO_MiniGameData> SO_MiniGameData::Load(const std::filesystem::path& path) {
    // The temporary table lives until this whole expression ends, so it outlasts the reading done
    // in FromRoot.
    return FromRoot(JsonTable::Load(path).Root());
}

std::shared_ptr<const SO_MiniGameData> SO_MiniGameData::Parse(std::string_view json, const std::string& displayName) {
    return FromRoot(JsonTable::Parse(json, displayName).Root());
}

std::shared_ptr<const SO_MiniGameData> SO_MiniGameData::LoadDefault() { return Load(AssetPaths::File(kAssetFile)); }

const TableFields<MiniGameData>& MiniGameData::Fields() {
    static const TableFields<MiniGameData> fields{
        table::Required("name", &MiniGameData::name),
        table::Required("sceneName", &MiniGameData::sceneName),
        table::Check<MiniGameData>([](const MiniGameData& record, const JsonEntry& entry) {
            // A record with "sceneName": "" is refused here, with the error placed on that field.
            if (record.sceneName.empty()) {
                entry.Fail("sceneName", "must not be empty");
            }
        }),
        table::Optional("gameIcon", &MiniGameData::gameIcon),
        table::Optional("maxCheckPoint", &MiniGameData::maxCheckPoint),
        table::Optional("isLocked", &MiniGameData::isLocked),
    };
    return fields;
}

std::shared_ptr<const SO_MiniGameData> SO_MiniGameData::FromRoot(const JsonEntry& root) {
    auto data = std::make_shared<SO_MiniGameData>();
    data->miniGameList = ReadTable<MiniGameData>(root);
    return data;
}
