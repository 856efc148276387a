#include "engine/window/TextAtlas.h"

#include "engine/core/Debug.h"

#include <epoxy/gl.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace {
constexpr int kAtlasSize = 512;
constexpr int kFirstChar = 32;
constexpr int kCharCount = 95;
}  // namespace

TextAtlas::TextAtlas(const std::filesystem::path& fontFile) {
    std::ifstream in(fontFile, std::ios::binary);
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
        Debug::LogError(fmt::format("Font {}: cannot be read", fontFile.string()));
        return;
    }
    std::vector<unsigned char> bitmap(kAtlasSize * kAtlasSize);
    std::vector<stbtt_bakedchar> baked(kCharCount);
    stbtt_BakeFontBitmap(font.data(), 0, kBakedSize, bitmap.data(), kAtlasSize, kAtlasSize, kFirstChar, kCharCount,
                         baked.data());
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    m_ascent = static_cast<float>(ascent) * stbtt_ScaleForPixelHeight(&info, kBakedSize);
    for (const stbtt_bakedchar& c : baked) {
        m_glyphs.push_back({static_cast<float>(c.x0), static_cast<float>(c.y0), static_cast<float>(c.x1),
                            static_cast<float>(c.y1), c.xoff, c.yoff, c.xadvance});
    }
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Coverage goes in every channel so the overlay shader treats it like any texture.
    std::vector<unsigned char> rgba(bitmap.size() * 4);
    for (size_t i = 0; i < bitmap.size(); ++i) {
        rgba[i * 4] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = bitmap[i];
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kAtlasSize, kAtlasSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

TextAtlas::~TextAtlas() {
    if (m_texture != 0) {
        glDeleteTextures(1, &m_texture);
    }
}

float TextAtlas::Width(const std::string& text, float size) const {
    float width = 0.0f;
    for (const char c : text) {
        const int index = static_cast<unsigned char>(c) - kFirstChar;
        if (index >= 0 && index < static_cast<int>(m_glyphs.size())) {
            width += m_glyphs[static_cast<size_t>(index)].advance;
        }
    }
    return width * size / kBakedSize;
}

void TextAtlas::AppendQuads(const std::string& text, Vector2 origin, float size, const Color& color,
                            std::vector<float>& out) const {
    const float scale = size / kBakedSize;
    float x = origin.x;
    const float baseline = origin.y + m_ascent * scale;
    for (const char c : text) {
        const int index = static_cast<unsigned char>(c) - kFirstChar;
        if (index < 0 || index >= static_cast<int>(m_glyphs.size())) {
            continue;
        }
        const Glyph& g = m_glyphs[static_cast<size_t>(index)];
        const float x0 = x + g.xoff * scale;
        const float y0 = baseline + g.yoff * scale;
        const float x1 = x0 + (g.x1 - g.x0) * scale;
        const float y1 = y0 + (g.y1 - g.y0) * scale;
        const float u0 = g.x0 / kAtlasSize, v0 = g.y0 / kAtlasSize, u1 = g.x1 / kAtlasSize, v1 = g.y1 / kAtlasSize;
        const float corners[6][4] = {{x0, y0, u0, v0}, {x1, y0, u1, v0}, {x1, y1, u1, v1},
                                     {x0, y0, u0, v0}, {x1, y1, u1, v1}, {x0, y1, u0, v1}};
        for (const auto& corner : corners) {
            out.insert(out.end(), {corner[0], corner[1], 0.0f, corner[2], corner[3], color.r, color.g, color.b, color.a});
        }
        x += g.advance * scale;
    }
}
