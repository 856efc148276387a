/*
 * Both operations end in a rename and report its failure as text instead of throwing.
 */
#include "platform/common/WholeFile.h"

#include "engine/prefs/DataPaths.h"

#include <fstream>
#include <system_error>

std::optional<std::string> WholeFile::Write(const std::filesystem::path& file, const std::string& text) {
    // The suffix is added to the whole name, so "answer.json" gives "answer.json.tmp" in the same
    // folder, and the rename stays within one file system.
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The end of this block closes the stream, which flushes it before the rename.
        std::ofstream out{temporary, std::ios::trunc};
        out << text;
        if (!out) {
            return "cannot write " + temporary.string();
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        return "cannot replace " + file.string() + ": " + ec.message();
    }
    return std::nullopt;
}

std::string WholeFile::MoveAside(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::filesystem::path> aside = DataPaths::CorruptAsideName(file, error);
    // Without a name there is no rename: the damaged file keeps its place and the reason goes into
    // the phrase.
    if (!aside) {
        return "left in place, it cannot be moved aside (" + error + ")";
    }
    std::error_code ec;
    std::filesystem::rename(file, *aside, ec);
    if (ec) {
        return "left in place, it cannot be moved to " + aside->string() + " (" + ec.message() + ")";
    }
    return "moved to " + aside->string();
}
