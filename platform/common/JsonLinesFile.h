#pragma once
// Appends one JSON document per line to a file, from any thread; each line is written whole. The file is
// kept to a size: past it, it becomes "<name>.1" (replacing the one before) and a new file starts.

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

class JsonLinesFile {
public:
    static constexpr size_t kMaximumBytes = 1 << 20;

    explicit JsonLinesFile(std::filesystem::path path, size_t maximumBytes = kMaximumBytes);

    // False (and one logged error per file) when the line cannot be written. Something other than a
    // regular file at the path (a FIFO, a folder, a device) is never waited on: the log is off for the run.
    bool Append(const nlohmann::ordered_json& line);
    // Now, in UTC, as "2024-05-01T12:00:00.123Z".
    static std::string Timestamp();
    const std::filesystem::path& path() const { return m_path; }
    // Where the lines before the last size limit went.
    std::filesystem::path previousPath() const;

private:
    bool Write(const std::string& text, std::string& error);
    // The file open for appending, or -1 with error set.
    int Open(std::string& error);
    // With fd the open file: when text would take it past the limit, moves it to previousPath() and opens
    // a new one in fd. False, with fd closed, when that fails.
    bool MakeRoom(int& fd, size_t bytes, std::string& error);

    const std::filesystem::path m_path;
    const size_t m_maximumBytes;
    std::mutex m_mutex;
    bool m_reportedFailure = false;
    bool m_off = false;
};
