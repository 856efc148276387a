/*
 * Hands log lines straight to Debug::Write on the noted main thread and posts them through
 * MainThreadDispatcher from other threads, so a posted line waits until the dispatcher runs it.
 */
#include "platform/common/PlatformLog.h"

#include "engine/core/Debug.h"
#include "engine/core/MainThreadDispatcher.h"

#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace {

// A function-local static is ready on first use, even during static start-up; the first caller's
// thread stays noted until SetMainThread replaces it.
std::atomic<std::thread::id>& MainThread() {
    static std::atomic<std::thread::id> id{std::this_thread::get_id()};
    return id;
}

void Write(LogLevel level, std::string text) {
    if (std::this_thread::get_id() == MainThread().load()) {
        Debug::Write(level, text);
        return;
    }
    MainThreadDispatcher::Post([level, text = std::move(text)] { Debug::Write(level, text); });
}

// Static start-up runs on the thread that runs main(), which is the engine's thread.
[[maybe_unused]] const bool g_mainThreadNoted = (MainThread(), true);

}  // namespace

void PlatformLog::SetMainThread() { MainThread().store(std::this_thread::get_id()); }

void PlatformLog::Info(std::string text) { Write(LogLevel::Info, std::move(text)); }

void PlatformLog::Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }

void PlatformLog::Error(std::string text) { Write(LogLevel::Error, std::move(text)); }

std::string PlatformLog::Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so bytes from 0x80 up compare and print as positive numbers: 0xe9 becomes
        // \xe9, and a newline becomes \x0a.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += c;
        } else {
            out += fmt::format("\\x{:02x}", byte);
        }
    }
    return out;
}
