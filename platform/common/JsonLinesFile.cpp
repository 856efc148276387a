#include "platform/common/JsonLinesFile.h"

#include "platform/common/PlatformLog.h"

#include "engine/data/RegularFile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fmt/chrono.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kAnySize = std::numeric_limits<size_t>::max();

std::string Failed(std::string_view what, const std::filesystem::path& path, int error) {
    return fmt::format("Cannot {} {} ({})", what, path.string(), std::strerror(error));
}

}  // namespace

JsonLinesFile::JsonLinesFile(std::filesystem::path path, size_t maximumBytes)
    : m_path(std::move(path)), m_maximumBytes(maximumBytes) {}

std::filesystem::path JsonLinesFile::previousPath() const { return m_path.string() + ".1"; }

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    // Invalid UTF-8 in a text becomes U+FFFD instead of an exception, so a line is always whole JSON.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
    const std::lock_guard lock{m_mutex};
    if (m_off) {
        return false;
    }
    std::string error;
    if (Write(text, error)) {
        return true;
    }
    if (!m_reportedFailure) {
        m_reportedFailure = true;
        PlatformLog::Error(error);
    }
    return false;
}

bool JsonLinesFile::Write(const std::string& text, std::string& error) {
    int fd = Open(error);
    if (fd < 0 || !MakeRoom(fd, text.size(), error)) {
        return false;
    }
    // O_APPEND puts the whole line at the end in one write; a short one means the disk is full, and
    // its part is taken back so the next line does not run on from half a line.
    const ssize_t wrote = ::write(fd, text.data(), text.size());
    if (wrote != static_cast<ssize_t>(text.size())) {
        error = Failed("write", m_path, wrote < 0 ? errno : ENOSPC);
        struct stat status {};
        if (wrote > 0 && ::fstat(fd, &status) == 0) {
            (void)::ftruncate(fd, status.st_size - wrote);
        }
    }
    if (::close(fd) != 0 && error.empty()) {
        error = Failed("write", m_path, errno);
    }
    return error.empty();
}

int JsonLinesFile::Open(std::string& error) {
    // Non-blocking: a FIFO without a reader would otherwise hold the caller (the game's frame) forever.
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    std::optional<std::string> notAFile;
    if (fd >= 0) {
        notAFile = RegularFile::CheckOpen(fd, kAnySize);
    } else if (errno == ENXIO || errno == EISDIR) {
        notAFile = RegularFile::Check(m_path, kAnySize).value_or("is not a regular file");
    } else {
        error = Failed("write", m_path, errno);
        return -1;
    }
    if (!notAFile) {
        return fd;
    }
    if (fd >= 0) {
        ::close(fd);
    }
    m_off = true;
    error = fmt::format("{} {}; the game goes on without this log", m_path.string(), *notAFile);
    return -1;
}

bool JsonLinesFile::MakeRoom(int& fd, size_t bytes, std::string& error) {
    struct stat status {};
    if (::fstat(fd, &status) != 0 || status.st_size == 0 ||
        static_cast<unsigned long long>(status.st_size) + bytes <= m_maximumBytes) {
        return true;
    }
    ::close(fd);
    fd = -1;
    std::error_code ec;
    std::filesystem::rename(m_path, previousPath(), ec);
    if (ec) {
        // Dropping lines keeps the disk use bounded: the file never grows past its limit.
        error = fmt::format("Cannot move {} to {} ({}); new lines are dropped while it is full", m_path.string(),
                            previousPath().string(), ec.message());
        return false;
    }
    fd = Open(error);
    return fd >= 0;
}

std::string JsonLinesFile::Timestamp() {
    // Broken down by hand: this fmt formats a time point in local time and drops what is below a second.
    const auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now);
    const std::time_t time = std::chrono::system_clock::to_time_t(seconds);
    std::tm utc{};
    ::gmtime_r(&time, &utc);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}.{:03}Z", utc, (now - seconds).count());
}
