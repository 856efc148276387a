#pragma once
// Appends one JSON document per line to a file, from any thread; each line is flushed whole.

#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

class JsonLinesFile {
public:
    explicit JsonLinesFile(std::filesystem::path path);

    // False (and one logged error per file) when the line cannot be written.
    bool Append(const nlohmann::ordered_json& line);
    // Now, in UTC, as "2024-05-01T12:00:00.123Z".
    static std::string Timestamp();
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
    std::mutex m_mutex;
    bool m_reportedFailure = false;
};
