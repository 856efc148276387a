#pragma once
// Turns placed lines of glyphs into textured quads: span colour, bold and italic, and the animated effects.

#include "engine/math/Color.h"
#include "engine/window/TextAlignment.h"
#include "engine/window/TextLayout.h"

#include <vector>

class TextAtlas;

class TextEmission {
public:
    // time drives the effects (seconds, unscaled); color is the label's, its alpha fades span colours too.
    static void Emit(const std::vector<TextLine>& lines, const std::vector<LinePlacement>& placements,
                     const TextAtlas& font, const Color& color, float time, std::vector<float>& out);

private:
    static Color GlyphColor(const LaidGlyph& glyph, const Color& labelColor, float time, int index);
    static Vector2 GlyphOffset(const LaidGlyph& glyph, float time, int index);
};
