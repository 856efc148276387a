#pragma once
// Small files of the data folder kept whole: written through a temporary beside them, so a failed
// write never leaves half a file, and moved aside when damaged, so none is silently overwritten.

#include <filesystem>
#include <optional>
#include <string>

class WholeFile {
public:
    // Replaces the file's content with text; on failure, what went wrong, naming the file.
    static std::optional<std::string> Write(const std::filesystem::path& file, const std::string& text);
    // Renames a damaged file to DataPaths::CorruptAsideName and says what happened, for the log:
    // "moved to <name>" or "left in place, it cannot be moved ... (why)".
    static std::string MoveAside(const std::filesystem::path& file);
};
