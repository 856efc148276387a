#pragma once
// Where the assets/ folder is found at run time.

#include <filesystem>
#include <string_view>

class AssetPaths {
public:
    // $SKYTRUSS_ASSETS, else an assets folder next to the executable (installed or build
    // tree), else the source tree's assets/ folder. Resolved once, unless SetRoot is called.
    static std::filesystem::path Root();
    // Overrides the folder (tests); an empty path goes back to the search above.
    static void SetRoot(const std::filesystem::path& root);
    // A path below the folder, e.g. File("data/pets.json").
    static std::filesystem::path File(std::string_view relative);
    // The search itself, without the cache or the override.
    static std::filesystem::path Locate();
};
