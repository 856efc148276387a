#pragma once
// The minigame registry: one record per minigame; a record's position is that minigame's index.

#include "engine/data/LoadTable.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct MiniGameData {
    static constexpr std::string_view kArrayField = "miniGameList";
    static const TableFields<MiniGameData>& Fields();

    std::string name;       // shown on the home entry
    std::string sceneName;  // a scene of the build list
    std::string gameIcon;   // sprite name
    int maxCheckPoint = 0;
    bool isLocked = false;
};

class SO_MiniGameData {
public:
    static constexpr std::string_view kAssetFile = "data/SO_MiniGameData.json";

    // Throws DataAssetError naming the file, the record and the field on a malformed table.
    static std::shared_ptr<const SO_MiniGameData> Load(const std::filesystem::path& path);
    static std::shared_ptr<const SO_MiniGameData> Parse(std::string_view json, const std::string& displayName);
    // The registry shipped under assets/.
    static std::shared_ptr<const SO_MiniGameData> LoadDefault();

    std::vector<MiniGameData> miniGameList;

private:
    static std::shared_ptr<const SO_MiniGameData> FromRoot(const JsonEntry& root);
};
