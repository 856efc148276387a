/*
 * Bakes a font file into one bitmap with a table of glyph metrics, and measures and decodes text
 * against that table. Bake does the work and records a failure in the atlas it returns, while the
 * public constructor calls it and logs that failure. Glyphs are added last, so an atlas that
 * failed on the way has none and finds no character.
 */
#include "engine/window/TextAtlas.h"

#include "engine/core/Debug.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/data/RegularFile.h"

namespace {
constexpr size_t kMaximumFontBytes = 32u << 20;
constexpr int kFirstChar = 32;
constexpr int kCharCount = 256 - kFirstChar;  // ASCII and Latin-1
}  // namespace

TextAtlas::TextAtlas(const std::filesystem::path& fontFile) : TextAtlas(Bake(fontFile)) {
    if (!m_error.empty()) {
        Debug::LogError(m_error);
    }
}

TextAtlas TextAtlas::Bake(const std::filesystem::path& fontFile) {
    TextAtlas atlas;
    const RegularFileText file = RegularFile::Read(fontFile, kMaximumFontBytes);
    if (!file.text) {
        atlas.m_error = fmt::format("Font {} {}", fontFile.string(), file.error);
        return atlas;
    }
    const std::vector<unsigned char> font(file.text->begin(), file.text->end());
    stbtt_fontinfo info;
    // The font info reads from these bytes, so they must stay alive until the metrics are taken;
    // the finished atlas keeps no pointer to them.
    if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
        atlas.m_error = fmt::format("Font {}: not a font stb_truetype can read", fontFile.string());
        return atlas;
    }
    atlas.m_bitmap.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
    std::vector<stbtt_bakedchar> baked(kCharCount);
    stbtt_BakeFontBitmap(font.data(), 0, kBakedSize, atlas.m_bitmap.data(), kAtlasSize, kAtlasSize, kFirstChar,
                         kCharCount, baked.data());
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    atlas.m_ascent = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, kBakedSize);
    // A float, so that the corner positions below divide into fractions rather than whole numbers.
    constexpr float size = kAtlasSize;
    for (const stbtt_bakedchar& c : baked) {
        atlas.m_glyphs.push_back({c.x0 / size, c.y0 / size, c.x1 / size, c.y1 / size, c.xoff, c.yoff,
                                  static_cast<float>(c.x1 - c.x0), static_cast<float>(c.y1 - c.y0), c.xadvance});
    }
    return atlas;
}

const TextAtlas::Glyph* TextAtlas::Find(char32_t codePoint) const {
    // Signed, so a control character such as a newline (10 - 32 = -22) is refused instead of
    // wrapping round. 'A' (65) is glyph 33.
    const auto index = static_cast<int64_t>(codePoint) - kFirstChar;
    if (index < 0 || index >= static_cast<int64_t>(m_glyphs.size())) {
        return nullptr;
    }
    return &m_glyphs[static_cast<size_t>(index)];
}

// Characters without a glyph add nothing. A baked advance of 24 at size 16 gives 24 * 16 / 48 = 8
// pixels.
float TextAtlas::Width(std::string_view text, float size) const {
    float width = 0.0f;
    for (const char32_t c : Decode(text)) {
        if (const Glyph* glyph = Find(c)) {
            width += glyph->advance;
        }
    }
    return width * size / kBakedSize;
}

std::vector<char32_t> TextAtlas::Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow; -1 marks a byte that cannot start a
        // sequence.
        const int extra = lead < 0x80           ? 0
                          : (lead >> 5) == 0x6  ? 1
                          : (lead >> 4) == 0xE  ? 2
                          : (lead >> 3) == 0x1E ? 3
                                                : -1;
        // A truncated sequence at the end counts as malformed too.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1u : 0u)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits: 0xC3 0xA9 gives 3, then 3 * 64 + 0x29 =
        // 0xE9.
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            valid = valid && (next >> 6) == 0x2;
            code = (code << 6) | (next & 0x3F);
        }
        out.push_back(valid ? code : U'\uFFFD');
        // After a bad sequence only the lead byte is skipped, so a good character right behind it
        // is still read.
        i += valid ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}
