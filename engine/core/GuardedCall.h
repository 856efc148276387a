#pragma once
// Runs a callback so that whatever it throws is logged with where it came from and the caller goes on.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

class Object;

// Where a guarded callback belongs, for the log line; the text is only built when the callback failed.
struct CallSite {
    // What ran: "Update", "OnTriggerEnter", "tween", "posted work" ...
    std::string_view label;
    // The object whose callback it is, when there is one; the line then names it and carries its id.
    const Object* object = nullptr;
    // Where the line goes instead of the engine log (code on another thread routes it to the main thread).
    void (*report)(std::string message) = nullptr;
};

namespace guarded_call_detail {
// Logs the exception in flight; call only from inside a catch block.
void ReportCurrentException(const CallSite& site);
}  // namespace guarded_call_detail

// Returns false when fn threw; the exception has been logged and goes no further.
template <typename Fn>
bool GuardedCall(const CallSite& site, Fn&& fn) noexcept {
    try {
        std::forward<Fn>(fn)();
        return true;
    } catch (...) {
        guarded_call_detail::ReportCurrentException(site);
        return false;
    }
}
