#pragma once
// Keeps a stand's price label over the stand on screen: it follows the stand through the main camera, stays
// whole within the screen's sides, and hides while the stand is behind the camera.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <optional>
#include <vector>

class Canvas;
class Graphic;
class RectTransform;
class Transform;

class EggPriceTag : public Component {
public:
    // From the prefab: the stand, how far above it the label floats, and the canvas the label (this object,
    // anchored at the canvas's lower left) is drawn on.
    Ref<Transform> m_target;
    Vector3 m_offset{0.0f, 2.2f, 0.0f};
    Ref<Canvas> m_canvas;

    void Start() override;
    void LateUpdate() override;

private:
    // The label's parts, gathered once; they are switched only when the stand goes in or out of view.
    Ref<RectTransform> m_rect;
    std::vector<Ref<Graphic>> m_graphics;
    std::optional<bool> m_shown;
};
