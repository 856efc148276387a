/*
 * Reads dotted version texts into lists of numbers and compares them. IsOlder parses both texts
 * and hands them to Compare, which goes from the first part to the last and stops at the first
 * difference.
 */
#include "game/UI/AppVersion.h"

#include <algorithm>
#include <charconv>

namespace {
// Versions have a handful of parts; a text with more is not one.
constexpr size_t kMaximumParts = 8;

// The result is a view into the caller's text, not a copy.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

std::optional<AppVersion> AppVersion::Parse(std::string_view text) {
    text = Trimmed(text);
    if (text.empty()) {
        return std::nullopt;
    }
    AppVersion version;
    while (true) {
        const size_t dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        uint64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Each part must be digits to its end: "1..2", "1.", "-1" and "1.2b" all fail, as does a
        // number too large for 64 bits or a ninth part.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size() ||
            version.m_parts.size() == kMaximumParts) {
            return std::nullopt;
        }
        version.m_parts.push_back(value);
        if (dot == std::string_view::npos) {
            return version;
        }
        text.remove_prefix(dot + 1);
    }
}

bool AppVersion::IsOlder(std::string_view version, std::string_view minimum) {
    const std::optional<AppVersion> current = Parse(version);
    const std::optional<AppVersion> lowest = Parse(minimum);
    // Unreadable text gives false, so a caller cannot tell it from a version that is new enough.
    return current && lowest && current->Compare(*lowest) < 0;
}

int AppVersion::Compare(const AppVersion& other) const {
    const size_t count = std::max(m_parts.size(), other.m_parts.size());
    for (size_t i = 0; i < count; ++i) {
        const uint64_t mine = i < m_parts.size() ? m_parts[i] : 0;
        const uint64_t theirs = i < other.m_parts.size() ? other.m_parts[i] : 0;
        // Comparing numbers, not text, puts 1.9 before 1.10, since 9 is less than 10.
        if (mine != theirs) {
            return mine < theirs ? -1 : 1;
        }
    }
    return 0;
}
