/*
 * Runs through the spans in order, adding glyphs to the last line and opening a new one at a
 * newline or at a space whose next word would not fit. Lines carry on across spans, so a change of
 * style does not break them. The widths, sizes and advances stored here are what alignment and
 * emission later work from.
 */
#include "engine/window/TextLayout.h"

#include "engine/window/TextAtlas.h"

#include <algorithm>
#include <string_view>

namespace {
bool Has(const TextSpan& span, std::string_view effect) {
    return std::find(span.effects.begin(), span.effects.end(), effect) != span.effects.end();
}

// A character missing from the font takes no width but is still laid as a glyph.
float Advance(const TextAtlas& font, char32_t code, float size) {
    const TextAtlas::Glyph* glyph = font.Find(code);
    return glyph ? glyph->advance * size / TextAtlas::kBakedSize : 0.0f;
}

// The width of the word that starts after the space at codes[space], the space included.
float WordAfter(const TextAtlas& font, const std::vector<char32_t>& codes, size_t space, float size) {
    float word = Advance(font, codes[space], size);
    for (size_t j = space + 1; j < codes.size() && codes[j] != U' ' && codes[j] != U'\n'; ++j) {
        word += Advance(font, codes[j], size);
    }
    // A space or newline ends the word, as does the end of the codes given.
    return word;
}
}  // namespace

GlyphEffects GlyphEffects::Of(const TextSpan& span) {
    return {Has(span, "shake"), Has(span, "wave"), Has(span, "rainb")};
}

std::vector<TextLine> TextLayout::Lay(const std::vector<TextSpan>& spans, const TextAtlas& font,
                                      const Options& options) {
    // The loop relies on lines.back(), so there must be a line from the start.
    std::vector<TextLine> lines(1);
    for (const TextSpan& span : spans) {
        const float size = span.size.value_or(options.fontSize) * options.scale;
        const GlyphEffects effects = GlyphEffects::Of(span);
        const std::vector<char32_t> codes = TextAtlas::Decode(span.text);
        for (size_t i = 0; i < codes.size(); ++i) {
            const char32_t code = codes[i];
            if (code == U'\n') {
                lines.emplace_back();
                continue;
            }
            // At a space, the next word moves to a new line when it would not fit (the space goes with the break).
            if (code == U' ' && options.wordWrap && !lines.back().glyphs.empty() &&
                lines.back().width + WordAfter(font, codes, i, size) > options.maxWidth + 0.5f) {
                lines.emplace_back();
                continue;
            }
            const float advance = Advance(font, code, size);
            TextLine& line = lines.back();
            line.glyphs.push_back({code, &span, effects, size, advance});
            line.width += advance;
            line.size = std::max(line.size, size);
        }
    }
    const float labelSize = options.fontSize * options.scale;
    for (TextLine& line : lines) {
        // A line still at size 0 takes the label's, so a blank line keeps its height.
        line.size = line.size > 0.0f ? line.size : labelSize;
    }
    return lines;
}
