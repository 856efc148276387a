/*
 * Blends colours and converts them to and from hex text, with HexDigit and ToByte handling single
 * digits and channels.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

#include <cmath>
#include <fmt/format.h>

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Rounds to nearest: 0.5 becomes 127.5 and then 128, written as 80.
int ToByte(float channel) { return static_cast<int>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    const float k = Mathf::Clamp01(t);
    return from + (to - from) * k;
}

bool Color::TryParseHex(const std::string& text, Color& out) {
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (digits.size() != 6 && digits.size() != 8) {
        return false;
    }
    // Alpha starts at 1, so six digits give an opaque colour: "#FF8000" reads as 1, 128/255, 0, 1.
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < digits.size() / 2; ++i) {
        const int high = HexDigit(digits[2 * i]);
        const int low = HexDigit(digits[2 * i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    // Written only once every digit has parsed, so out keeps its value on failure.
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::string Color::ToHex() const {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b), ToByte(a));
}
