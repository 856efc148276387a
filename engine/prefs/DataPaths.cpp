#include "engine/prefs/DataPaths.h"

#include "engine/core/Debug.h"

#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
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

} // namespace

void DataPaths::SetRoot(const std::filesystem::path& root) {
    Override() = root;
}

std::filesystem::path DataPaths::DefaultRoot() {
    // Relative values are invalid for XDG_DATA_HOME and must be ignored.
    const std::filesystem::path xdg{Env("XDG_DATA_HOME")};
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
    std::filesystem::create_directories(root, ec);
    if (ec) {
        Debug::LogError(fmt::format("Cannot create the data folder {}: {}", root.string(), ec.message()));
    }
    return root;
}

std::filesystem::path DataPaths::File(std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
        name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a plain file name", name));
    }
    return Root() / std::filesystem::path{name};
}

std::filesystem::path DataPaths::CorruptAsideName(const std::filesystem::path& file) {
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::filesystem::path candidate = file;
    candidate += fmt::format(".corrupt-{}", now);
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(candidate, ec) || ec; ++n) {
        candidate = file;
        candidate += fmt::format(".corrupt-{}-{}", now, n);
    }
    return candidate;
}
