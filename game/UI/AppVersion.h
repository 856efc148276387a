#pragma once
// A dotted version such as "1.10" or "1.0.3", compared part by part as whole numbers.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class AppVersion {
public:
    // Whole-number parts separated by dots, blanks around the whole allowed; anything else does not parse.
    static std::optional<AppVersion> Parse(std::string_view text);
    // True only when both texts parse and `version` is older than `minimum`.
    static bool IsOlder(std::string_view version, std::string_view minimum);

    // Missing trailing parts count as 0, so 1.0 and 1.0.0 are the same version.
    int Compare(const AppVersion& other) const;

    const std::vector<uint64_t>& parts() const { return m_parts; }

private:
    std::vector<uint64_t> m_parts;
};
