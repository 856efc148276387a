/*
 * Opens a path, checks through the open descriptor that it names a regular file within the size
 * limit, then reads it whole. Read and Check share the open and CheckOpen steps, and Descriptor
 * closes the file on every return path. Failures come back as text without the path, for the
 * caller to put after a file name.
 */
#include "engine/data/RegularFile.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    // A copy would close the same descriptor twice, and the second close could hit an unrelated
    // file that had reused the number.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::string KindError(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "is a folder, not a file";
    }
    if (S_ISFIFO(mode)) {
        return "is a FIFO, not a regular file";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "is a device, not a regular file";
    }
    return "is not a regular file";
}

std::string TooLarge(size_t maxBytes) { return fmt::format("is larger than the limit of {} bytes", maxBytes); }

std::string OpenError(int error) {
    return error == ENOENT ? std::string{"cannot be read (it does not exist)"}
                           : fmt::format("cannot be read ({})", std::strerror(error));
}

// Non-blocking, so a FIFO without a writer cannot stall the open.
int OpenForReading(const std::filesystem::path& path) {
    // O_CLOEXEC keeps the descriptor out of programs started by exec, and O_NOCTTY stops a
    // terminal at this path from becoming the controlling one.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

}  // namespace

std::optional<std::string> RegularFile::CheckOpen(int fd, size_t maxBytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return fmt::format("cannot be read ({})", std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return KindError(status.st_mode);
    }
    // A file of exactly maxBytes passes; one byte more fails.
    if (static_cast<unsigned long long>(status.st_size) > maxBytes) {
        return TooLarge(maxBytes);
    }
    return std::nullopt;
}

RegularFileText RegularFile::Read(const std::filesystem::path& path, size_t maxBytes) {
    RegularFileText result;
    const Descriptor fd{OpenForReading(path)};
    if (fd.get() < 0) {
        // Only ENOENT sets missing. A file that exists but may not be opened leaves it false and
        // gives just an error.
        result.missing = errno == ENOENT;
        result.error = OpenError(errno);
        return result;
    }
    // Tests the descriptor, not the path, so the file checked is the very one read below even if
    // the path is replaced meanwhile.
    if (auto error = CheckOpen(fd.get(), maxBytes)) {
        result.error = std::move(*error);
        return result;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived, so it is simply tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            result.error = fmt::format("cannot be read ({})", std::strerror(errno));
            return result;
        }
        if (got == 0) {
            break;
        }
        // The file may grow while it is read.
        if (text.size() + static_cast<size_t>(got) > maxBytes) {
            result.error = TooLarge(maxBytes);
            return result;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    // Set only after end of file, so a failed read never yields partial text. An empty file gives
    // an empty string, which still counts as success.
    result.text = std::move(text);
    return result;
}

std::optional<std::string> RegularFile::Check(const std::filesystem::path& path, size_t maxBytes) {
    const Descriptor fd{OpenForReading(path)};
    if (fd.get() < 0) {
        return OpenError(errno);
    }
    // The descriptor closes on return, so this result describes the file at that moment only.
    return CheckOpen(fd.get(), maxBytes);
}
