#include "engine/ui/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array kNamedColors = {
    NamedColor{"red", Color(1.0f, 0.0f, 0.0f)},        NamedColor{"green", Color(0.0f, 0.5f, 0.0f)},
    NamedColor{"lime", Color(0.0f, 1.0f, 0.0f)},       NamedColor{"blue", Color(0.0f, 0.0f, 1.0f)},
    NamedColor{"white", Color(1.0f, 1.0f, 1.0f)},      NamedColor{"black", Color(0.0f, 0.0f, 0.0f)},
    NamedColor{"yellow", Color(1.0f, 1.0f, 0.0f)},     NamedColor{"cyan", Color(0.0f, 1.0f, 1.0f)},
    NamedColor{"magenta", Color(1.0f, 0.0f, 1.0f)},    NamedColor{"orange", Color(1.0f, 0.65f, 0.0f)},
    NamedColor{"purple", Color(0.5f, 0.0f, 0.5f)},     NamedColor{"grey", Color(0.5f, 0.5f, 0.5f)},
    NamedColor{"gray", Color(0.5f, 0.5f, 0.5f)},       NamedColor{"brown", Color(0.65f, 0.16f, 0.16f)},
};

constexpr std::array<std::string_view, 12> kEffectTags = {
    "shake", "rainb", "wave", "wiggle", "bounce", "swing", "pend", "dangle", "rot", "fade", "incr", "slide"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// The styles open at a point of the text, as a stack so that tags close in any order.
struct OpenTag {
    std::string name;
    std::string value;
};

struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
};

bool ParseTag(std::string_view body, Tag& tag) {
    if (body.empty()) {
        return false;
    }
    tag.closing = body.front() == '/';
    if (tag.closing) {
        body.remove_prefix(1);
    }
    const size_t equals = body.find('=');
    tag.name = Lower(body.substr(0, equals));
    if (equals != std::string_view::npos) {
        std::string_view value = body.substr(equals + 1);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        tag.value = std::string(value);
    }
    return !tag.name.empty();
}

bool ParseSize(std::string_view value, float& size) {
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    return error == std::errc() && end == value.data() + value.size() && size > 0.0f;
}

// Whether the parser knows what to do with an opening tag.
bool Understood(const Tag& tag) {
    Color color;
    float size = 0.0f;
    if (tag.name == "color") {
        return tag.closing || RichText::TryParseColor(tag.value, color);
    }
    if (tag.name == "size") {
        return tag.closing || ParseSize(tag.value, size);
    }
    return tag.name == "b" || tag.name == "i" || RichText::IsEffectTag(tag.name);
}

TextSpan StyleOf(const std::vector<OpenTag>& open) {
    TextSpan span;
    for (const OpenTag& tag : open) {
        Color color;
        float size = 0.0f;
        if (tag.name == "color" && RichText::TryParseColor(tag.value, color)) {
            span.color = color;
        } else if (tag.name == "size" && ParseSize(tag.value, size)) {
            span.size = size;
        } else if (tag.name == "b") {
            span.bold = true;
        } else if (tag.name == "i") {
            span.italic = true;
        } else {
            span.effects.push_back(tag.name);
        }
    }
    return span;
}

void Append(std::vector<TextSpan>& spans, const std::vector<OpenTag>& open, std::string_view text) {
    if (text.empty()) {
        return;
    }
    TextSpan style = StyleOf(open);
    if (!spans.empty()) {
        TextSpan& last = spans.back();
        if (last.color == style.color && last.bold == style.bold && last.italic == style.italic &&
            last.size == style.size && last.effects == style.effects) {
            last.text += text;
            return;
        }
    }
    style.text = std::string(text);
    spans.push_back(std::move(style));
}

}  // namespace

bool RichText::IsEffectTag(std::string_view name) {
    return std::find(kEffectTags.begin(), kEffectTags.end(), name) != kEffectTags.end();
}

bool RichText::TryParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        return (value.size() == 7 || value.size() == 9) && Color::TryParseHex(std::string(value), out);
    }
    const std::string lower = Lower(value);
    for (const NamedColor& named : kNamedColors) {
        if (named.name == lower) {
            out = named.color;
            return true;
        }
    }
    return false;
}

std::vector<TextSpan> RichText::Parse(std::string_view text) {
    std::vector<TextSpan> spans;
    std::vector<OpenTag> open;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos) {
            Append(spans, open, text.substr(pos));
            break;
        }
        Append(spans, open, text.substr(pos, lt - pos));
        const size_t gt = text.find('>', lt + 1);
        const size_t nextLt = text.find('<', lt + 1);
        Tag tag;
        const bool wellFormed = gt != std::string_view::npos && (nextLt == std::string_view::npos || gt < nextLt) &&
                                ParseTag(text.substr(lt + 1, gt - lt - 1), tag) && Understood(tag);
        if (!wellFormed) {
            Append(spans, open, text.substr(lt, 1));
            pos = lt + 1;
            continue;
        }
        if (tag.closing) {
            const auto match = std::find_if(open.rbegin(), open.rend(),
                                            [&](const OpenTag& o) { return o.name == tag.name; });
            if (match == open.rend()) {
                // A stray closing tag is shown as written.
                Append(spans, open, text.substr(lt, gt - lt + 1));
            } else {
                open.erase(std::next(match).base());
            }
        } else {
            open.push_back({tag.name, tag.value});
        }
        pos = gt + 1;
    }
    return spans;
}

std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : Parse(text)) {
        plain += span.text;
    }
    return plain;
}
