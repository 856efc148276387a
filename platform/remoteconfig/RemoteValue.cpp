/*
 * Converts a stored JSON value to a boolean, an integer, a floating-point number or text on
 * request, leaving the stored value unchanged. Each conversion tests the JSON type first, and the
 * numeric and boolean ones parse a trimmed copy of a text.
 */
#include "platform/remoteconfig/RemoteValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for most negative values,
    // which a plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

bool RemoteValue::BooleanValue() const {
    if (m_value.is_boolean()) {
        return m_value.get<bool>();
    }
    if (m_value.is_number_integer()) {
        // Only 1 is true: 2 and -1 read as false, and so does 1.0, which is stored as a float and
        // skips this branch.
        return m_value.get<int64_t>() == 1;
    }
    if (m_value.is_string()) {
        const std::string text = Lower(Trimmed(m_value.get<std::string>()));
        return text == "true" || text == "1" || text == "yes" || text == "on" || text == "y" || text == "t";
    }
    return false;
}

int64_t RemoteValue::LongValue() const {
    // Tested first because is_number_integer also accepts unsigned values, and reading one above
    // the int64_t maximum as signed would wrap it.
    if (m_value.is_number_unsigned()) {
        const uint64_t value = m_value.get<uint64_t>();
        return value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? static_cast<int64_t>(value) : 0;
    }
    if (m_value.is_number_integer()) {
        return m_value.get<int64_t>();
    }
    if (m_value.is_number_float()) {
        const double value = m_value.get<double>();
        // Only whole numbers that fit convert; 1.5 or 1e300 read as the static value.
        if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18) {
            // The 9.2e18 bound lies just below 2^63, about 9.223e18, so this cast cannot overflow.
            return static_cast<int64_t>(value);
        }
        return 0;
    }
    if (m_value.is_string()) {
        const std::string text = Trimmed(m_value.get<std::string>());
        int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be consumed: "42" gives 42, while "42abc", "4.5" and "+42" give 0.
        return error == std::errc{} && end == text.data() + text.size() ? value : 0;
    }
    return 0;
}

double RemoteValue::DoubleValue() const {
    if (m_value.is_number()) {
        return m_value.get<double>();
    }
    if (m_value.is_string()) {
        const std::string text = Trimmed(m_value.get<std::string>());
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc{} && end == text.data() + text.size() ? value : 0.0;
    }
    return 0.0;
}

std::string RemoteValue::StringValue() const {
    if (m_value.is_string()) {
        return m_value.get<std::string>();
    }
    if (m_value.is_null()) {
        return {};
    }
    // Numbers and booleans come out as JSON text, so 5 reads as "5" and true as "true".
    return m_value.dump();
}
