#include "engine/core/GuardedCall.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include <typeinfo>

namespace {
std::string What() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return {};
    }
}

// "Player.Update (Mover)" for a component, "Player.label" for any other object, the label alone otherwise.
std::string Where(const CallSite& site) {
    if (!site.object) {
        return std::string(site.label);
    }
    if (const auto* component = dynamic_cast<const Component*>(site.object)) {
        return fmt::format("{}.{} ({})", component->gameObject().name(), site.label, typeid(*component).name());
    }
    return fmt::format("{}.{}", site.object->name(), site.label);
}
}  // namespace

void guarded_call_detail::ReportCurrentException(const CallSite& site) {
    try {
        const std::string what = What();
        std::string message = what.empty() ? fmt::format("Exception in {}", Where(site))
                                           : fmt::format("Exception in {}: {}", Where(site), what);
        if (site.report) {
            site.report(std::move(message));
        } else {
            Debug::Write(LogLevel::Error, message, site.object);
        }
    } catch (...) {
        // Reporting must not throw out of a guard (out of memory while formatting): the line is lost.
    }
}
