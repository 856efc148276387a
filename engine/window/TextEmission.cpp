/*
 * Walks the placed lines glyph by glyph and writes a textured quad for each one that has something
 * to show. The pen moves by the advances stored at layout, while colour and offset are worked out
 * per glyph from the time and a running index. The offsets touch only the quad, so a moving glyph
 * never pushes its neighbours.
 */
#include "engine/window/TextEmission.h"

#include "engine/window/TextAtlas.h"
#include "engine/window/UiVertices.h"

#include <algorithm>
#include <cmath>

namespace {
// The hue wraps at 1 and is split into six sectors. Hue 0.25 gives h = 1.5, sector 1 and x = 0.5,
// so the colour is (0.5, 1, 0).
Color HueColor(float hue, float alpha) {
    const float h = (hue - std::floor(hue)) * 6.0f;
    const float x = 1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f);
    const int sector = static_cast<int>(h) % 6;
    const Vector3 rgb[6] = {{1, x, 0}, {x, 1, 0}, {0, 1, x}, {0, x, 1}, {x, 0, 1}, {1, 0, x}};
    return {rgb[sector].x, rgb[sector].y, rgb[sector].z, alpha};
}
}  // namespace

// The rainbow replaces the colour but keeps the alpha, so it fades with the label. It goes round
// once in two seconds, each glyph 0.07 of a turn ahead of the one before.
Color TextEmission::GlyphColor(const LaidGlyph& glyph, const Color& labelColor, float time, int index) {
    const TextSpan& span = *glyph.span;
    const Color c =
        span.color ? Color(span.color->r, span.color->g, span.color->b, span.color->a * labelColor.a) : labelColor;
    return glyph.effects.rainbow ? HueColor(time * 0.5f + static_cast<float>(index) * 0.07f, c.a) : c;
}

// Both effects scale with the glyph: at 40 pixels a shake reaches 2 pixels on each axis and a wave
// 4.8 upwards or downwards, and the two add up.
Vector2 TextEmission::GlyphOffset(const LaidGlyph& glyph, float time, int index) {
    Vector2 offset(0.0f);
    if (glyph.effects.shake) {
        const float t = time + static_cast<float>(index) * 0.37f;
        offset += Vector2(std::sin(t * 43.0f), std::cos(t * 37.0f)) * glyph.size * 0.05f;
    }
    if (glyph.effects.wave) {
        offset.y += std::sin(time * 6.0f + static_cast<float>(index) * 0.6f) * glyph.size * 0.12f;
    }
    return offset;
}

void TextEmission::Emit(const std::vector<TextLine>& lines, const std::vector<LinePlacement>& placements,
                        const TextAtlas& font, const Color& color, float time, std::vector<float>& out) {
    // Effects run along the whole label, so the glyph index does not restart per line.
    int index = 0;
    for (size_t l = 0; l < lines.size() && l < placements.size(); ++l) {
        float pen = placements[l].penX;
        for (const LaidGlyph& laid : lines[l].glyphs) {
            const TextAtlas::Glyph* glyph = font.Find(laid.code);
            if (glyph && glyph->width > 0.0f) {
                const Color c = GlyphColor(laid, color, time, index);
                const Vector2 offset = GlyphOffset(laid, time, index);
                const float g = laid.size / TextAtlas::kBakedSize;
                const float x0 = pen + glyph->xoff * g + offset.x;
                const float y1 = placements[l].baseline - glyph->yoff * g + offset.y;  // top edge, y up
                const float x1 = x0 + glyph->width * g;
                const float y0 = y1 - glyph->height * g;
                // Only the top edge is shifted, so a quad 20 pixels high leans 4 to the right.
                const float slant = laid.span->italic ? (y1 - y0) * 0.2f : 0.0f;
                const int passes = laid.span->bold ? 2 : 1;
                for (int pass = 0; pass < passes; ++pass) {
                    // Bold draws the glyph again slightly to the right: 2 pixels at size 50, but
                    // never less than 1.
                    const float dx = static_cast<float>(pass) * std::max(1.0f, laid.size * 0.04f);
                    UiVertices::Quad(out,
                                     {Vector2(x0 + dx, y0), Vector2(x1 + dx, y0), Vector2(x1 + dx + slant, y1),
                                      Vector2(x0 + dx + slant, y1)},
                                     {Vector2(glyph->u0, glyph->v1), Vector2(glyph->u1, glyph->v1),
                                      Vector2(glyph->u1, glyph->v0), Vector2(glyph->u0, glyph->v0)},
                                     c);
                }
            }
            // Spaces and unknown characters draw nothing, yet still move the pen and the index.
            pen += laid.advance;
            ++index;
        }
    }
}
