#pragma once
// A rich-text label: the text as written, its style, and the styled spans for the drawer.

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextSpan.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Text : public Graphic {
public:
    // The raw text, tags included.
    const std::string& text() const { return m_text; }
    void SetText(std::string text);
    // Fills the placeholders of a fmt-style format ("{0}m" with 350 gives "350m") straight into the
    // label's own text, with no temporary string. A format that does not fit the value is shown as
    // written, with one logged error.
    template <typename T>
    requires std::is_arithmetic_v<T> &&(!std::same_as<T, bool>)void SetText(std::string_view format, T value) {
        if constexpr (std::is_floating_point_v<T>) {
            SetFormatted(format, static_cast<double>(value));
        } else if constexpr (std::is_signed_v<T>) {
            SetFormatted(format, static_cast<long long>(value));
        } else {
            SetFormatted(format, static_cast<unsigned long long>(value));
        }
    }
    float fontSize() const { return m_fontSize; }
    void SetFontSize(float size) { m_fontSize = size; }
    TextAnchor alignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    const std::string& font() const { return m_font; }
    void SetFont(std::string font) { m_font = std::move(font); }
    // With rich text off the tags are shown as written.
    bool richText() const { return m_richText; }
    void SetRichText(bool value);
    bool wordWrap() const { return m_wordWrap; }
    void SetWordWrap(bool value) { m_wordWrap = value; }
    // A copy of the glyphs drawn behind them in one colour, offset in pixels (x right, y up), so a label
    // reads over a busy 3D scene. A clear colour (the default) draws none.
    const Color& shadowColor() const { return m_shadowColor; }
    const Vector2& shadowOffset() const { return m_shadowOffset; }
    void SetShadow(const Color& color, const Vector2& offset = Vector2(2.0f, -3.0f)) {
        m_shadowColor = color;
        m_shadowOffset = offset;
    }

    const std::vector<TextSpan>& spans() const { return m_spans; }
    // What the reader sees: the text without the understood tags.
    std::string plainText() const;

private:
    void SetFormatted(std::string_view format, double value);
    void SetFormatted(std::string_view format, long long value);
    void SetFormatted(std::string_view format, unsigned long long value);
    template <typename T>
    void Format(std::string_view format, T value);
    void Reparse();

    std::string m_text;
    float m_fontSize = 36.0f;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    std::string m_font = "DejaVuSans";
    bool m_richText = true;
    bool m_wordWrap = true;
    Color m_shadowColor = Color::clear;
    Vector2 m_shadowOffset{2.0f, -3.0f};
    std::vector<TextSpan> m_spans;
};
