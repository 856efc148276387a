/*
 * Projects the stand's position plus an offset onto the screen in every late update, then divides
 * by the canvas scale to place the label. Start has to run first, as it gathers the rect and the
 * graphics LateUpdate works on.
 */
#include "game/Eggs/EggPriceTag.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void EggPriceTag::Start() {
    m_rect = dynamic_cast<RectTransform*>(&transform());
    m_graphics.clear();
    for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>(true)) {
        m_graphics.emplace_back(graphic);
    }
}

void EggPriceTag::LateUpdate() {
    const Transform* target = m_target.get();
    const Camera* camera = Camera::main();
    const Canvas* canvas = m_canvas.get();
    RectTransform* rect = m_rect.get();
    if (!target || !camera || !canvas || !rect) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(target->position() + m_offset);
    const bool visible = screen.z > 0.0f && target->gameObject().activeInHierarchy();
    // m_shown starts empty, so the first pass sets the graphics either way; later passes touch
    // them only on a change.
    if (m_shown != visible) {
        m_shown = visible;
        for (const Ref<Graphic>& graphic : m_graphics) {
            if (graphic) {
                graphic->SetEnabled(visible);
            }
        }
    }
    const float scale = canvas->scaleFactor();
    if (visible && scale > 0.0f) {
        // A stand near the screen's side keeps its whole label on screen.
        const float half = rect->sizeDelta().x * 0.5f;
        const float width = static_cast<float>(Screen::width()) / scale;
        // With a width of 1000 and a half of 100, an x of 30 becomes 100. A label wider than the
        // screen skips the clamp, whose lower bound would then exceed its upper one.
        const float x = width > 2.0f * half ? std::clamp(screen.x / scale, half, width - half) : screen.x / scale;
        rect->SetAnchoredPosition(Vector2(x, screen.y / scale));
    }
}
