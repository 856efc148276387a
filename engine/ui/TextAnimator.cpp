/*
 * Passes text with effect tags on to the Text on the same object and stores none itself.
 */
#include "engine/ui/TextAnimator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace {
const std::string kNoText;
}

// Looked up on first use and cached; while none is found, each call searches again.
Text* TextAnimator::label() const {
    if (!m_label) {
        m_label = gameObject().GetComponent<Text>();
    }
    return m_label.get();
}

void TextAnimator::Awake() {
    if (!label()) {
        Debug::LogError("Text animator on \"" + gameObject().name() + "\" has no label to animate");
    }
}

void TextAnimator::SetText(std::string text) {
    Text* target = label();
    if (!target) {
        return;
    }
    // Checked first because SetRichText reparses the old text even when nothing changes.
    if (!target->richText()) {
        target->SetRichText(true);
    }
    target->SetText(std::move(text));
}

const std::string& TextAnimator::text() const {
    const Text* target = label();
    return target ? target->text() : kNoText;
}
