/*
 * Wraps text in an opening and a closing tag for an effect or a colour. Colours are looked up in a
 * small fixed table, and text without a match comes back as an untagged copy.
 */
#include "utilities/TextAnimationUtils.h"

#include <array>

namespace {
struct Tags {
    std::string_view open;
    std::string_view close;
};

struct ColorTags {
    Color color;
    Tags tags;
};

constexpr std::array ColorTextMap{
    ColorTags{Color(1.0f, 0.0f, 0.0f, 1.0f), {"<color=red>", "</color>"}},
    ColorTags{Color(0.0f, 1.0f, 0.0f, 1.0f), {"<color=green>", "</color>"}},
};

std::string Wrap(std::string_view text, const Tags& tags) {
    std::string out;
    // Reserves the full length up front: "hi" in red takes 11 + 2 + 8 = 21 characters.
    out.reserve(tags.open.size() + text.size() + tags.close.size());
    out.append(tags.open).append(text).append(tags.close);
    return out;
}
}  // namespace

std::string TextAnimationUtils::ApplyTextEffect(std::string_view text, TextEffectType effect) {
    switch (effect) {
    case TextEffectType::Shake: return Wrap(text, {"<shake>", "</shake>"});
    }
    return std::string(text);
}

std::string TextAnimationUtils::ApplyTextColor(std::string_view text, const Color& color) {
    for (const ColorTags& entry : ColorTextMap) {
        // Red and green have entries; blue, for example, matches neither and stays untagged.
        if (entry.color == color) {
            return Wrap(text, entry.tags);
        }
    }
    return std::string(text);
}
