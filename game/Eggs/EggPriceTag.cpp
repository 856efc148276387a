#include "game/Eggs/EggPriceTag.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

void EggPriceTag::LateUpdate() {
    const Transform* target = m_target.get();
    const Camera* camera = Camera::main();
    const Canvas* canvas = m_canvas.get();
    auto* rect = dynamic_cast<RectTransform*>(&transform());
    if (!target || !camera || !canvas || !rect) {
        return;
    }
    const Vector3 screen = camera->WorldToScreenPoint(target->position() + m_offset);
    const bool visible = screen.z > 0.0f && target->gameObject().activeInHierarchy();
    for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>(true)) {
        graphic->SetEnabled(visible);
    }
    const float scale = canvas->scaleFactor();
    if (visible && scale > 0.0f) {
        // A stand near the screen's side keeps its whole label on screen.
        const float half = rect->sizeDelta().x * 0.5f;
        const float width = static_cast<float>(Screen::width()) / scale;
        const float x = width > 2.0f * half ? std::clamp(screen.x / scale, half, width - half) : screen.x / scale;
        rect->SetAnchoredPosition(Vector2(x, screen.y / scale));
    }
}
