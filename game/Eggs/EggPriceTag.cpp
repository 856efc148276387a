#include "game/Eggs/EggPriceTag.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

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
        rect->SetAnchoredPosition(Vector2(screen.x, screen.y) / scale);
    }
}
