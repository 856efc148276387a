#pragma once
// Sits on a label and plays its animated text effects (<rainb>, <shake>, <wave>); text with effects is set through it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class Text;

class TextAnimator : public Component {
public:
    // Writes the text, tags included, into the label on this object and turns its rich text on,
    // so the effect tags reach the drawer instead of showing as written.
    void SetText(std::string text);
    // The label's raw text; empty without a label.
    const std::string& text() const;
    // The label on this object, or null when there is none.
    Text* label() const;

    void Awake() override;

private:
    mutable Ref<Text> m_label;
};
