#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

void Text::SetText(std::string text) {
    m_text = std::move(text);
    Reparse();
}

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
