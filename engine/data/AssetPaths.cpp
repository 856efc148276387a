/*
 * Finds the assets folder by trying places in a fixed order and builds file paths on top of it.
 * Root() runs Locate() on first use and keeps the answer in one function-local optional. SetRoot()
 * fills or clears that same optional, so File(), which goes through Root(), follows an override at
 * once.
 */
#include "engine/data/AssetPaths.h"

#include "engine/core/Debug.h"

#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <system_error>
#include <vector>

#ifndef SKYTRUSS_SOURCE_DIR
#define SKYTRUSS_SOURCE_DIR "."
#endif

namespace {

std::optional<std::filesystem::path>& Cached() {
    static std::optional<std::filesystem::path> root;
    return root;
}

// The error_code overload makes a missing or unreadable path count as no folder instead of
// throwing.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::vector<std::filesystem::path> NextToExecutable() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without a readable link the list stays empty, and Locate() moves on to the source tree.
    if (ec) {
        return {};
    }
    const std::filesystem::path dir = exe.parent_path();
    return {dir / "../share/skytruss/assets", dir / "assets", dir / "../assets", dir / "../../assets",
            dir / "../../../assets"};
}

}  // namespace

std::filesystem::path AssetPaths::Locate() {
    if (const char* env = std::getenv("SKYTRUSS_ASSETS"); env != nullptr && *env != '\0') {
        // Taken as given, without a folder check, so it wins even if nothing exists there.
        return env;
    }
    for (const std::filesystem::path& candidate : NextToExecutable()) {
        if (IsFolder(candidate)) {
            // Folds the ".." steps textually: /opt/bin/../assets becomes /opt/assets.
            return candidate.lexically_normal();
        }
    }
    const std::filesystem::path source = std::filesystem::path{SKYTRUSS_SOURCE_DIR} / "assets";
    if (!IsFolder(source)) {
        Debug::LogWarning(fmt::format("No assets folder found; using {}", source.string()));
    }
    return source;
}

std::filesystem::path AssetPaths::Root() {
    std::optional<std::filesystem::path>& cached = Cached();
    if (!cached) {
        cached = Locate();
    }
    return *cached;
}

void AssetPaths::SetRoot(const std::filesystem::path& root) {
    // Clearing the optional makes the next Root() search again.
    Cached() = root.empty() ? std::nullopt : std::optional<std::filesystem::path>{root};
}

std::filesystem::path AssetPaths::File(std::string_view relative) { return Root() / std::filesystem::path{relative}; }
