#pragma once
// Places laid-out lines in a label's box by its anchor: where each line's pen starts and where its baseline runs.

#include "engine/math/Math.h"
#include "engine/ui/TextAnchor.h"
#include "engine/window/TextLayout.h"

#include <vector>

class TextAtlas;

struct LinePlacement {
    float penX;      // pixels, where the line's first glyph starts
    float baseline;  // pixels, y up
};

class TextAlignment {
public:
    // Line height as a share of the line's size.
    static constexpr float kLineSpacing = 1.2f;

    // One placement per line, for a box whose lower-left corner is origin.
    static std::vector<LinePlacement> Place(const std::vector<TextLine>& lines, const TextAtlas& font,
                                            const Vector2& origin, const Vector2& box, TextAnchor anchor);
};
