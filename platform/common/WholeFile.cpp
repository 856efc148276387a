#include "platform/common/WholeFile.h"

#include "engine/prefs/DataPaths.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <system_error>

namespace {

std::string Failed(std::string_view step, const std::filesystem::path& path, int error) {
    return fmt::format("cannot {} {} ({})", step, path.string(), std::strerror(error));
}

// Every step is checked: a full disk often shows only when the data is flushed, and a temporary
// that silently came out short must never take the old file's place.
std::optional<std::string> WriteTemporary(const std::filesystem::path& temporary, const std::string& text,
                                          const WholeFileCalls& calls) {
    // A fresh file: a leftover in its place (a link, a FIFO) is neither written through nor waited on.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        return Failed("create", temporary, errno);
    }
    std::optional<std::string> error;
    for (size_t written = 0; written < text.size() && !error;) {
        const ssize_t wrote = calls.write(fd, text.data() + written, text.size() - written);
        if (wrote > 0) {
            written += static_cast<size_t>(wrote);
        } else if (wrote < 0 && errno != EINTR) {
            error = Failed("write", temporary, errno);
        } else if (wrote == 0) {
            error = Failed("write", temporary, ENOSPC);
        }
    }
    // On disk before it takes the old file's place, so a crash leaves the one or the other whole.
    if (!error && calls.fsync(fd) != 0) {
        error = Failed("flush", temporary, errno);
    }
    if (calls.close(fd) != 0 && !error) {
        error = Failed("close", temporary, errno);
    }
    return error;
}

}  // namespace

std::optional<std::string> WholeFile::Write(const std::filesystem::path& file, const std::string& text,
                                            const WholeFileCalls& calls) {
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::optional<std::string> error = WriteTemporary(temporary, text, calls);
    if (!error && calls.rename(temporary.c_str(), file.c_str()) != 0) {
        error = Failed("replace", file, errno);
    }
    if (!error) {
        return std::nullopt;
    }
    ::unlink(temporary.c_str());
    return *error + "; " + file.filename().string() + " is left as it was";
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
