#pragma once
// Splits label text with tags such as <color=red>, <b>, <size=40> and <shake> into styled spans.

#include "engine/ui/TextSpan.h"

#include <string>
#include <string_view>
#include <vector>

class RichText {
public:
    // Unknown tags and tags that do not close properly stay in the text as written.
    static std::vector<TextSpan> Parse(std::string_view text);
    // The text without the tags the parser understood.
    static std::string StripTags(std::string_view text);
    // Colour names ("red", "green" ...) and "#RRGGBB" / "#RRGGBBAA".
    static bool TryParseColor(std::string_view value, Color& out);
    // Whether a tag name is one of the animated effects kept for the drawer.
    static bool IsEffectTag(std::string_view name);
};
