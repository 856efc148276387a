#pragma once
// A font baked into a coverage bitmap with stb_truetype (Latin-1), with the glyph metrics to lay text out.
// Needs no GL: the renderer uploads bitmap() as a texture.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class TextAtlas {
public:
    static constexpr float kBakedSize = 48.0f;
    static constexpr int kAtlasSize = 1024;

    struct Glyph {
        float u0, v0, u1, v1;  // in the bitmap, 0..1
        float xoff, yoff;      // top-left of the quad from the pen, baked pixels, y down
        float width, height;   // baked pixels
        float advance;         // baked pixels
    };

    // An empty atlas (lays out and draws nothing) when the font cannot be read; the reason is logged.
    explicit TextAtlas(const std::filesystem::path& fontFile);
    // The same without logging, so it can be baked off the main thread; error() says why it is empty.
    static TextAtlas Bake(const std::filesystem::path& fontFile);

    bool loaded() const { return !m_glyphs.empty(); }
    // Empty when the font was baked.
    const std::string& error() const { return m_error; }
    // One byte of coverage per pixel, kAtlasSize square.
    const std::vector<unsigned char>& bitmap() const { return m_bitmap; }
    // Above the baseline, baked pixels.
    float ascent() const { return m_ascent; }
    // Null for code points outside the baked range.
    const Glyph* Find(char32_t codePoint) const;
    // Advance of a line of UTF-8 text at a font size, in pixels.
    float Width(std::string_view text, float size) const;

    // Splits UTF-8 into code points; malformed bytes read as U+FFFD.
    static std::vector<char32_t> Decode(std::string_view text);

private:
    TextAtlas() = default;

    std::vector<Glyph> m_glyphs;
    std::vector<unsigned char> m_bitmap;
    float m_ascent = 0.0f;
    std::string m_error;
};
