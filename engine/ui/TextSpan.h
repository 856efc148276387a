#pragma once
// A run of label text with one style, as the rich-text parser splits it.

#include "engine/math/Color.h"

#include <optional>
#include <string>
#include <vector>

struct TextSpan {
    std::string text;
    // Set inside a colour tag; otherwise the label's colour applies.
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    // Set inside a size tag.
    std::optional<float> size;
    // Animated effects the drawer plays ("shake", "rainb", "wave" ...), outermost first.
    std::vector<std::string> effects;
};
