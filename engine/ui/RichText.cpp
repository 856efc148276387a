/*
 * Splits marked-up text into runs of one style each. Parse() scans for tags, OpenTags tracks which
 * are in force, and Append() adds text to the last span or starts a new one when the style
 * differs. Anything that is not a valid tag stays in the output as plain text, so bad markup loses
 * no characters. Tag names are lowered before lookup, which is why the tables below must be in
 * lower case.
 */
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
    NamedColor{"red", Color(1.0f, 0.0f, 0.0f)},     NamedColor{"green", Color(0.0f, 0.5f, 0.0f)},
    NamedColor{"lime", Color(0.0f, 1.0f, 0.0f)},    NamedColor{"blue", Color(0.0f, 0.0f, 1.0f)},
    NamedColor{"white", Color(1.0f, 1.0f, 1.0f)},   NamedColor{"black", Color(0.0f, 0.0f, 0.0f)},
    NamedColor{"yellow", Color(1.0f, 1.0f, 0.0f)},  NamedColor{"cyan", Color(0.0f, 1.0f, 1.0f)},
    NamedColor{"magenta", Color(1.0f, 0.0f, 1.0f)}, NamedColor{"orange", Color(1.0f, 0.65f, 0.0f)},
    NamedColor{"purple", Color(0.5f, 0.0f, 0.5f)},  NamedColor{"grey", Color(0.5f, 0.5f, 0.5f)},
    NamedColor{"gray", Color(0.5f, 0.5f, 0.5f)},    NamedColor{"brown", Color(0.65f, 0.16f, 0.16f)},
};

// An effect's index here is also its slot in OpenTags, and the style slots are numbered after the
// last one.
constexpr std::array<std::string_view, 12> kEffectTags = {"shake", "rainb",  "wave", "wiggle", "bounce", "swing",
                                                          "pend",  "dangle", "rot",  "fade",   "incr",   "slide"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes outside ASCII can be where char is signed.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

struct Tag {
    bool closing = false;
    std::string name;
    std::string value;
};

// Takes the text between the angle brackets: "/Color" gives a closing tag named "color", and
// "size=20" gives name "size" with value "20". Spaces are not trimmed, and a body without a name,
// such as "/" or "=5", is refused.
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
        // The length check stops a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        tag.value = std::string(value);
    }
    return !tag.name.empty();
}

bool ParseSize(std::string_view value, float& size) {
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number, so "12px" is refused, as are zero and negative sizes.
    return error == std::errc() && end == value.data() + value.size() && size > 0.0f;
}

// The tags the parser understands, as slots: one per effect, then the four styles.
constexpr size_t kBoldSlot = kEffectTags.size();
constexpr size_t kItalicSlot = kBoldSlot + 1;
constexpr size_t kColorSlot = kBoldSlot + 2;
constexpr size_t kSizeSlot = kBoldSlot + 3;
constexpr size_t kSlotCount = kBoldSlot + 4;
// One past the last slot, so it must be tested for before indexing the stacks.
constexpr size_t kNoSlot = kSlotCount;

size_t SlotOf(std::string_view name) {
    const auto effect = std::find(kEffectTags.begin(), kEffectTags.end(), name);
    if (effect != kEffectTags.end()) {
        return static_cast<size_t>(effect - kEffectTags.begin());
    }
    if (name == "b") {
        return kBoldSlot;
    }
    if (name == "i") {
        return kItalicSlot;
    }
    if (name == "color") {
        return kColorSlot;
    }
    return name == "size" ? kSizeSlot : kNoSlot;
}

// The tags open at a point of the text. A closing tag ends the latest open tag of its name, whatever opened
// after it, so each name keeps its own stack; the style is rebuilt only when a tag opens or closes, which keeps
// parsing linear however many tags the text holds.
class OpenTags {
public:
    // False when the tag is not one the parser understands (it then stays in the text as written).
    bool Open(const Tag& tag) {
        const size_t slot = SlotOf(tag.name);
        OpenTag open{m_nextOrder++, {}, 0.0f};
        // The missing slot is tested first, and the parsers fill in the colour or size as they
        // check it. A tag with a bad value is never pushed, so its closing tag cannot match it.
        if (slot == kNoSlot || (slot == kColorSlot && !RichText::TryParseColor(tag.value, open.color)) ||
            (slot == kSizeSlot && !ParseSize(tag.value, open.size))) {
            return false;
        }
        m_stacks[slot].push_back(open);
        m_dirty = true;
        return true;
    }

    // False when no tag of that name is open (a stray closing tag, shown as written).
    bool Close(const Tag& tag) {
        const size_t slot = SlotOf(tag.name);
        if (slot == kNoSlot || m_stacks[slot].empty()) {
            return false;
        }
        m_stacks[slot].pop_back();
        m_dirty = true;
        return true;
    }

    static bool Known(const Tag& tag) { return SlotOf(tag.name) != kNoSlot; }

    // The reference is to a member that a later call may rebuild, so copy whatever must outlast
    // the next tag.
    const TextSpan& Style() {
        if (m_dirty) {
            Rebuild();
        }
        return m_style;
    }

private:
    struct OpenTag {
        uint64_t order;
        Color color;
        float size;
    };

    void Rebuild() {
        // Starting from the defaults lets a closed tag fall back to the enclosing one, or to no
        // override at all.
        m_style = TextSpan{};
        m_style.bold = !m_stacks[kBoldSlot].empty();
        m_style.italic = !m_stacks[kItalicSlot].empty();
        if (!m_stacks[kColorSlot].empty()) {
            // The innermost colour wins, as does the innermost size below.
            m_style.color = m_stacks[kColorSlot].back().color;
        }
        if (!m_stacks[kSizeSlot].empty()) {
            m_style.size = m_stacks[kSizeSlot].back().size;
        }
        // Outermost first; an effect opened twice plays once.
        std::array<std::pair<uint64_t, size_t>, kEffectTags.size()> effects{};
        size_t count = 0;
        for (size_t slot = 0; slot < kEffectTags.size(); ++slot) {
            if (!m_stacks[slot].empty()) {
                // The oldest open tag sets the place: shake, wave, shake opened as 0, 1, 2 list
                // shake then wave, and closing the inner shake changes nothing.
                effects[count++] = {m_stacks[slot].front().order, slot};
            }
        }
        // Only the filled entries are sorted, since the zeroed rest would move to the front. Order
        // numbers are unique, so the slot never decides.
        std::sort(effects.begin(), effects.begin() + static_cast<std::ptrdiff_t>(count));
        for (size_t i = 0; i < count; ++i) {
            m_style.effects.emplace_back(kEffectTags[effects[i].second]);
        }
        m_dirty = false;
    }

    std::array<std::vector<OpenTag>, kSlotCount> m_stacks;
    uint64_t m_nextOrder = 0;
    TextSpan m_style;
    bool m_dirty = false;
};

// Text is left out of the comparison, while effects must match in order too.
bool SameStyle(const TextSpan& a, const TextSpan& b) {
    return a.color == b.color && a.bold == b.bold && a.italic == b.italic && a.size == b.size && a.effects == b.effects;
}

void Append(std::vector<TextSpan>& spans, OpenTags& open, std::string_view text) {
    if (text.empty()) {
        return;
    }
    // The style lives in the tag tracker, not in the span list, so growing the list cannot
    // invalidate this reference.
    const TextSpan& style = open.Style();
    // Merging keeps text whole when a stray bracket is added piece by piece, or when a tag changes
    // nothing.
    if (!spans.empty() && SameStyle(spans.back(), style)) {
        spans.back().text += text;
        return;
    }
    spans.push_back(style);
    spans.back().text = std::string(text);
}

}  // namespace

bool RichText::IsEffectTag(std::string_view name) {
    return std::find(kEffectTags.begin(), kEffectTags.end(), name) != kEffectTags.end();
}

// Accepts '#' with 6 or 8 characters after it, or a colour name in any letter case. An unknown
// name leaves the output untouched.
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
    OpenTags open;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t lt = text.find('<', pos);
        if (lt == std::string_view::npos) {
            Append(spans, open, text.substr(pos));
            break;
        }
        Append(spans, open, text.substr(pos, lt - pos));
        // A tag ends at the next '>' with no '<' before it; looking no further than either keeps this linear.
        const size_t end = text.find_first_of("<>", lt + 1);
        Tag tag;
        // Open() comes last because it changes the open tags, and so must run only once the rest
        // has passed. A closing tag is only checked for a known name here and is closed further
        // down.
        const bool wellFormed = end != std::string_view::npos && text[end] == '>' &&
                                ParseTag(text.substr(lt + 1, end - lt - 1), tag) &&
                                (tag.closing ? OpenTags::Known(tag) : open.Open(tag));
        if (!wellFormed) {
            // Only the bracket is emitted and the scan resumes right after it, so a real tag
            // behind it still counts: "<x<b>hi" gives "<x" plain and "hi" bold.
            Append(spans, open, text.substr(lt, 1));
            pos = lt + 1;
            continue;
        }
        // A known closing tag with nothing to close is shown whole, in the style in force at that
        // point.
        if (tag.closing && !open.Close(tag)) {
            Append(spans, open, text.substr(lt, end - lt + 1));
        }
        pos = end + 1;
    }
    return spans;
}

// Goes through the parser so that it drops exactly the tags Parse() acts on: "<b>Hi</b> <foo>"
// becomes "Hi <foo>".
std::string RichText::StripTags(std::string_view text) {
    std::string plain;
    for (const TextSpan& span : Parse(text)) {
        plain += span.text;
    }
    return plain;
}
