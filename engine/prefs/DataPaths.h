#pragma once
// Where the game keeps its data: --data-dir, else $XDG_DATA_HOME/skytruss, else ~/.local/share/skytruss.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class DataPaths {
public:
    // Overrides the folder (the --data-dir flag); an empty path goes back to the default.
    static void SetRoot(const std::filesystem::path& root);
    // The folder, created if missing. A failure to create it is logged; opening files there
    // then fails and the callers fall back as they document.
    static std::filesystem::path Root();
    // A file directly in the folder. Throws std::invalid_argument for an empty name, ".", ".."
    // or a name with a path separator, so no name can reach outside the folder.
    static std::filesystem::path File(std::string_view name);
    // The folder the environment selects, ignoring SetRoot.
    static std::filesystem::path DefaultRoot();
    // Where a damaged file is kept for a look: "<name>.corrupt-<unix time>", numbered if that
    // name is taken, so an earlier one is never overwritten. Nullopt, with the reason in error,
    // when the folder cannot be examined or a thousand names are taken.
    static std::optional<std::filesystem::path> CorruptAsideName(const std::filesystem::path& file, std::string& error);
};
