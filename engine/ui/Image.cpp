/*
 * Keeps the fill amount within 0..1 and sizes the rect to its sprite.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

void Image::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (m_sprite.empty()) {
        return;
    }
    RectTransform& rect = rectTransform();
    // With the anchors together the parent adds nothing, so the size delta is the whole size.
    rect.SetAnchorMax(rect.anchorMin());
    rect.SetSizeDelta(Vector2(static_cast<float>(m_sprite.width), static_cast<float>(m_sprite.height)));
}
