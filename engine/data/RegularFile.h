#pragma once
// Reads files the game did not write itself: only regular files (or links to them), up to a size
// limit per kind of file, so a folder, a device or a FIFO in their place is a clear error, never a hang.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

struct RegularFileText {
    std::optional<std::string> text;  // set on success
    bool missing = false;             // nothing at the path (callers often fall back quietly)
    std::string error;                // what is wrong, without the path: "is a folder, not a file"
};

class RegularFile {
public:
    static RegularFileText Read(const std::filesystem::path& path, size_t maxBytes);
    // Nullopt when path names a regular file of at most maxBytes; else what is wrong with it.
    static std::optional<std::string> Check(const std::filesystem::path& path, size_t maxBytes);
    // The same for a file already open, for reading or writing: what fd names.
    static std::optional<std::string> CheckOpen(int fd, size_t maxBytes);
};
