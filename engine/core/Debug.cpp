/*
 * Turns log calls into entries and sends each to standard error, an optional sink and an in-memory
 * history. The other logging overloads all end in the Write that takes a context pointer, which
 * applies the on/off switch first. Contains and Count search the history, so they miss lines that
 * were suppressed, trimmed or cleared. Switch, echo, sink and history share one process-wide
 * state, and clearing the history leaves the other three as they were.
 */
#include "engine/core/Debug.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdio>

namespace {
struct LogState {
    bool enabled = true;
    bool echo = true;
    Debug::Sink sink;
    std::vector<LogEntry> history;
};

// Built on the first call, so code that logs during static initialization still finds a
// constructed state.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
constexpr size_t kHistoryLimit = 10000;
}  // namespace

void Debug::Log(std::string_view message) { Write(LogLevel::Info, message); }
void Debug::LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogLevel::Error, message); }

void Debug::Log(std::string_view message, const Object& context) { Write(LogLevel::Info, message, &context); }
void Debug::LogWarning(std::string_view message, const Object& context) { Write(LogLevel::Warning, message, &context); }
void Debug::LogError(std::string_view message, const Object& context) { Write(LogLevel::Error, message, &context); }

void Debug::Write(LogLevel level, std::string_view message) { Write(level, message, nullptr); }

void Debug::Write(LogLevel level, std::string_view message, const Object* context) {
    LogState& state = State();
    // Errors pass a switched-off log: a release build still says why something failed (a damaged file, a table
    // that cannot be used), while its chatter stays quiet.
    if (!state.enabled && level != LogLevel::Error) {
        return;
    }
    // Copies the text, because the entry stays in the history after the caller's view may have
    // ended.
    LogEntry entry{level, std::string(message)};
    if (context) {
        entry.contextId = context->GetInstanceID();
        // A component goes by its object's name, as the log shows it.
        const auto* component = dynamic_cast<const Component*>(context);
        entry.contextName = component ? component->gameObject().name() : context->name();
    }
    if (state.echo) {
        if (context) {
            std::fprintf(stderr, "[%s] %s (%s)\n", Prefix(level), entry.message.c_str(), entry.contextName.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s\n", Prefix(level), entry.message.c_str());
        }
    }
    // The sink runs before the entry is stored, so a sink that reads History does not find the
    // current line there yet.
    if (state.sink) {
        state.sink(entry);
    }
    // Drops the older half at once instead of one line per call: at 10000 entries the first 5000
    // go, and the push below leaves 5001.
    if (state.history.size() >= kHistoryLimit) {
        state.history.erase(state.history.begin(), state.history.begin() + kHistoryLimit / 2);
    }
    state.history.push_back(std::move(entry));
}

void Debug::SetLogEnabled(bool enabled) { State().enabled = enabled; }
bool Debug::IsLogEnabled() { return State().enabled; }
void Debug::SetSink(Sink sink) { State().sink = std::move(sink); }
void Debug::SetEcho(bool echoToStderr) { State().echo = echoToStderr; }
// Refers to the live list: later writes and ClearHistory change it, and can invalidate iterators
// or references to its entries.
const std::vector<LogEntry>& Debug::History() { return State().history; }
void Debug::ClearHistory() { State().history.clear(); }

bool Debug::Contains(std::string_view fragment, LogLevel level) {
    for (const LogEntry& entry : State().history) {
        if (entry.level == level && entry.message.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Counts entries, not occurrences, at every level; a line holding the fragment twice adds one.
int Debug::Count(std::string_view fragment) {
    int count = 0;
    for (const LogEntry& entry : State().history) {
        if (entry.message.find(fragment) != std::string::npos) {
            ++count;
        }
    }
    return count;
}
