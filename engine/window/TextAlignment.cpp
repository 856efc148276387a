/*
 * Stacks the lines downwards from a top edge set by the anchor's row and shifts each sideways by
 * its column.
 */
#include "engine/window/TextAlignment.h"

#include "engine/window/TextAtlas.h"

std::vector<LinePlacement> TextAlignment::Place(const std::vector<TextLine>& lines, const TextAtlas& font,
                                                const Vector2& origin, const Vector2& box, TextAnchor anchor) {
    float total = 0.0f;
    for (const TextLine& line : lines) {
        total += line.size * kLineSpacing;
    }
    // Three columns to a row: value 5 is column 2, row 1.
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    // In a box 100 high, 48 of text in the middle row starts at 74 and ends at 26.
    float top = origin.y + (row == 0 ? box.y : row == 1 ? (box.y + total) * 0.5f : total);
    std::vector<LinePlacement> placements;
    placements.reserve(lines.size());
    for (const TextLine& line : lines) {
        const float free = box.x - line.width;
        const float pen = origin.x + (column == 0 ? 0.0f : column == 1 ? free * 0.5f : free);
        // Half the extra spacing goes above: size 20 takes 24, so 2.
        const float baseline =
            top - line.size * (kLineSpacing - 1.0f) * 0.5f - font.ascent() * line.size / TextAtlas::kBakedSize;
        placements.push_back({pen, baseline});
        top -= line.size * kLineSpacing;
    }
    return placements;
}
