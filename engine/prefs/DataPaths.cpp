/*
 * Works out the data folder anew at each request, so a changed override or environment takes
 * effect at once. Root prefers the override to the environment's choice and tries to create the
 * folder; File checks a name and places it under Root. CorruptAsideName works only from the path
 * it is given and picks a free name without creating or renaming anything.
 */
#include "engine/prefs/DataPaths.h"

#include "engine/core/Debug.h"

#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}

// An unset or empty variable reads as empty.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string_view{value} : std::string_view{};
}

}  // namespace

void DataPaths::SetRoot(const std::filesystem::path& root) { Override() = root; }

std::filesystem::path DataPaths::DefaultRoot() {
    // Relative values are invalid for XDG_DATA_HOME and must be ignored.
    const std::filesystem::path xdg{Env("XDG_DATA_HOME")};
    // An unset variable gives an empty path, which is not absolute, so it also falls through to
    // HOME.
    if (xdg.is_absolute()) {
        return xdg / "skytruss";
    }
    const std::string_view home = Env("HOME");
    if (!home.empty()) {
        return std::filesystem::path{home} / ".local" / "share" / "skytruss";
    }
    return std::filesystem::current_path() / "skytruss-data";
}

std::filesystem::path DataPaths::Root() {
    const std::filesystem::path root = Override().empty() ? DefaultRoot() : Override();
    std::error_code ec;
    // The error_code form reports failure without throwing, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(root, ec);
    // Every file of the folder asks for it; one unusable folder is one line in the log.
    static std::filesystem::path reported;
    // Only the last reported folder is remembered, so a failure on a different one is logged
    // again.
    if (ec && root != reported) {
        reported = root;
        Debug::LogError(fmt::format("Cannot create the data folder {}: {}", root.string(), ec.message()));
    }
    return root;
}

std::filesystem::path DataPaths::File(std::string_view name) {
    // Checked before Root is called, so a refused name creates no folder. Names that merely
    // contain dots, such as "a..b", pass.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", name));
    }
    return Root() / std::filesystem::path{name};
}

std::optional<std::filesystem::path> DataPaths::CorruptAsideName(const std::filesystem::path& file,
                                                                 std::string& error) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    constexpr int kAttempts = 1000;
    for (int n = 0; n < kAttempts; ++n) {
        std::filesystem::path candidate = file;
        // Appends to the file name itself, where / would add a path level. At time 1000, "save"
        // tries "save.corrupt-1000", then "save.corrupt-1000-1", up to "save.corrupt-1000-999".
        candidate += n == 0 ? fmt::format(".corrupt-{}", now) : fmt::format(".corrupt-{}-{}", now, n);
        std::error_code ec;
        // A missing file is not an error here; it leaves ec clear and means the name is free.
        const bool taken = std::filesystem::exists(candidate, ec);
        if (ec) {
            // The folder cannot be looked at (a path too long, no permission): no name will do.
            error = fmt::format("cannot check {}: {}", candidate.string(), ec.message());
            return std::nullopt;
        }
        if (!taken) {
            return candidate;
        }
    }
    error = fmt::format("every name up to {}.corrupt-{}-{} is taken", file.string(), now, kAttempts - 1);
    return std::nullopt;
}
