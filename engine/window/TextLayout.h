#pragma once
// Lays a label's styled spans out in lines of glyphs, in pixels, wrapping between words when a line runs too long.

#include "engine/ui/TextSpan.h"

#include <vector>

class TextAtlas;

// The animated effects of a span, read from its tags once for the whole span rather than per glyph.
struct GlyphEffects {
    bool shake = false;
    bool wave = false;
    bool rainbow = false;

    static GlyphEffects Of(const TextSpan& span);
};

struct LaidGlyph {
    char32_t code;
    const TextSpan* span;
    GlyphEffects effects;
    float size;     // pixels
    float advance;  // pixels the pen moves after it
};

struct TextLine {
    std::vector<LaidGlyph> glyphs;
    float width = 0.0f;
    float size = 0.0f;  // of its largest glyph; the label's size for an empty line
};

class TextLayout {
public:
    struct Options {
        float fontSize = 0.0f;  // the label's, for spans without a size tag
        float scale = 1.0f;     // pixels per unit of the label's rect
        float maxWidth = 0.0f;  // pixels
        bool wordWrap = true;
    };

    // At least one line. The spans must outlive the result (glyphs point at them).
    static std::vector<TextLine> Lay(const std::vector<TextSpan>& spans, const TextAtlas& font, const Options& options);
};
