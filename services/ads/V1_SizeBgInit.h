#pragma once
// Sizes the background of an ad screen so that it covers the screen with its proportions kept.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

class CanvasScaler;
class RectTransform;

class V1_SizeBgInit : public Component {
public:
    // From the scene.
    Ref<CanvasScaler> canvasScaler;
    Ref<RectTransform> bg;

    void Awake() override;

    // The covering size of a background of size bgSize for a reference resolution on a screen of w x h pixels.
    // A degenerate size or screen keeps bgSize.
    static Vector2 CoverSize(const Vector2& reference, const Vector2& bgSize, float screenWidth, float screenHeight);
};
