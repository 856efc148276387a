#pragma once
// A font baked into a GL texture with stb_truetype: glyph quads for lines of text.

#include "engine/math/Math.h"

#include <filesystem>
#include <string>
#include <vector>

class TextAtlas {
public:
    static constexpr float kBakedSize = 48.0f;

    // An empty atlas (draws nothing) when the font cannot be read; the reason is logged.
    explicit TextAtlas(const std::filesystem::path& fontFile);
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    bool loaded() const { return m_texture != 0; }
    unsigned texture() const { return m_texture; }
    // Appends x, y, z, u, v, r, g, b, a for two triangles per glyph; (x, y) is the top-left of the line in pixels.
    void AppendQuads(const std::string& text, Vector2 origin, float size, const Color& color,
                     std::vector<float>& out) const;
    float Width(const std::string& text, float size) const;

private:
    struct Glyph {
        float x0, y0, x1, y1;      // in the bitmap
        float xoff, yoff, advance;  // in baked pixels
    };
    std::vector<Glyph> m_glyphs;  // printable ASCII from 32
    float m_ascent = 0.0f;
    unsigned m_texture = 0;
};
