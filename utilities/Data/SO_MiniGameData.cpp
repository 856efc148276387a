#include "utilities/Data/SO_MiniGameData.h"

#include "engine/data/AssetPaths.h"
#include "engine/data/JsonTable.h"

std::shared_ptr<const SO_MiniGameData> SO_MiniGameData::Load(const std::filesystem::path& path) {
    return FromRoot(JsonTable::Load(path).Root());
}

std::shared_ptr<const SO_MiniGameData> SO_MiniGameData::Parse(std::string_view json, const std::string& displayName) {
    return FromRoot(JsonTable::Parse(json, displayName).Root());
}

std::shared_ptr<const SO_MiniGameData> SO_MiniGameData::LoadDefault() {
    return Load(AssetPaths::File(kAssetFile));
}

std::shared_ptr<const SO_MiniGameData> SO_MiniGameData::FromRoot(const JsonEntry& root) {
    auto data = std::make_shared<SO_MiniGameData>();
    for (const JsonEntry& entry : root.Array("miniGameList")) {
        MiniGameData record;
        record.name = entry.String("name");
        record.sceneName = entry.String("sceneName");
        if (record.sceneName.empty()) {
            entry.Fail("sceneName", "must not be empty");
        }
        record.gameIcon = entry.OptionalString("gameIcon", "");
        record.maxCheckPoint = entry.OptionalInt("maxCheckPoint", 0);
        record.isLocked = entry.OptionalBool("isLocked", false);
        data->miniGameList.push_back(std::move(record));
    }
    return data;
}
