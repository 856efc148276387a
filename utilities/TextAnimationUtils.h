#pragma once
// Wraps a text in the rich-text label's effect or colour tags.

#include "engine/math/Color.h"

#include <string>
#include <string_view>

enum class TextEffectType { Shake = 0 };

class TextAnimationUtils {
public:
    // An effect without tags returns the text unchanged.
    static std::string ApplyTextEffect(std::string_view text, TextEffectType effect);
    // Only exact red (1, 0, 0, 1) and green (0, 1, 0, 1) have tags; any other colour returns the text unchanged.
    static std::string ApplyTextColor(std::string_view text, const Color& color);
};
