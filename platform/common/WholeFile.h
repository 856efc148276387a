#pragma once
// Small files of the data folder kept whole: written through a temporary beside them, so a failed
// write never leaves half a file, and moved aside when damaged, so none is silently overwritten.

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

// The system calls a write goes through; a test swaps one to see its step fail.
struct WholeFileCalls {
    ssize_t (*write)(int fd, const void* data, size_t size) = ::write;
    int (*fsync)(int fd) = ::fsync;
    int (*close)(int fd) = ::close;
    int (*rename)(const char* from, const char* to) = ::rename;
};

class WholeFile {
public:
    // Replaces the file's content with text. On failure the file is left as it was, no temporary
    // stays behind, and what went wrong comes back, naming the file and the step.
    static std::optional<std::string> Write(const std::filesystem::path& file, const std::string& text,
                                            const WholeFileCalls& calls = {});
    // Renames a damaged file to DataPaths::CorruptAsideName and says what happened, for the log:
    // "moved to <name>" or "left in place, it cannot be moved ... (why)".
    static std::string MoveAside(const std::filesystem::path& file);
};
