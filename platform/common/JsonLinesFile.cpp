/*
 * Dumps each document to compact text outside the lock, then opens the file, appends and flushes
 * under it, so lines from different threads do not mix.
 */
#include "platform/common/JsonLinesFile.h"

#include "platform/common/PlatformLog.h"

#include <chrono>
#include <fmt/chrono.h>
#include <fstream>

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : m_path(std::move(path)) {}

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
    // Invalid UTF-8 in a text becomes U+FFFD instead of an exception, so a line is always whole JSON.
    const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const std::lock_guard lock{m_mutex};
    std::ofstream out{m_path, std::ios::app | std::ios::binary};
    out << text << '\n';
    out.flush();
    // One test after the flush covers a failed open, write or flush.
    if (out) {
        return true;
    }
    // The flag stays set, so a later success does not bring the message back.
    if (!m_reportedFailure) {
        m_reportedFailure = true;
        PlatformLog::Error("Cannot write " + m_path.string());
    }
    return false;
}

std::string JsonLinesFile::Timestamp() {
    const auto now = std::chrono::system_clock::now();
    // Flooring to milliseconds gives the seconds three decimals: 12.3456 prints as 12.345.
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(now);
    return fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", millis);
}
