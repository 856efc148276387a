/*
 * Holds a label's raw text and keeps the styled spans in step with it. Whatever changes the text
 * or the rich-text switch must end in Reparse, since spans() and plainText() read the stored spans
 * and do not parse again.
 */
#include "engine/ui/Text.h"

#include "engine/core/Debug.h"
#include "engine/ui/RichText.h"

#include <fmt/format.h>

#include <iterator>

void Text::SetText(std::string text) {
    m_text = std::move(text);
    Reparse();
}

// Writes into the label's own string. If formatting throws, partial output may be left there, so
// the format itself replaces it.
template <typename T>
void Text::Format(std::string_view format, T value) {
    m_text.clear();
    try {
        fmt::format_to(std::back_inserter(m_text), fmt::runtime(format), value);
    } catch (const fmt::format_error& error) {
        m_text.assign(format);
        const std::string message = fmt::format("Label format \"{}\" does not fit its value: {}", format, error.what());
        // A label refreshed each frame would otherwise repeat the same error.
        if (Debug::Count(message) == 0) {
            Debug::LogError(message);
        }
    }
    Reparse();
}

void Text::SetFormatted(std::string_view format, double value) { Format(format, value); }
void Text::SetFormatted(std::string_view format, long long value) { Format(format, value); }
void Text::SetFormatted(std::string_view format, unsigned long long value) { Format(format, value); }

void Text::SetRichText(bool value) {
    m_richText = value;
    Reparse();
}

std::string Text::plainText() const {
    std::string plain;
    for (const TextSpan& span : m_spans) {
        plain += span.text;
    }
    return plain;
}

void Text::Reparse() {
    if (m_richText) {
        m_spans = RichText::Parse(m_text);
    } else {
        m_spans = {TextSpan{m_text, {}, false, false, {}, {}}};
    }
}
