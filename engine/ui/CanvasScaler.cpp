/*
 * Works out a canvas's pixels per unit from the screen and lays the canvas out again when a
 * setting is changed.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

void CanvasScaler::SetReferenceResolution(const Vector2& resolution) {
    // Both sides are divisors in scaleFactor, so zero or negative ones are ignored.
    if (resolution.x > 0.0f && resolution.y > 0.0f) {
        m_referenceResolution = resolution;
        Refresh();
    }
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = std::clamp(match, 0.0f, 1.0f);
    Refresh();
}

float CanvasScaler::scaleFactor() const {
    const float widthScale = std::log2(static_cast<float>(Screen::width()) / m_referenceResolution.x);
    const float heightScale = std::log2(static_cast<float>(Screen::height()) / m_referenceResolution.y);
    // A 1440 x 1280 screen against 720 x 1280 at match 0.5: the logs 1 and 0 blend to 0.5, giving
    // about 1.41.
    return std::exp2(widthScale + (heightScale - widthScale) * m_match);
}

void CanvasScaler::Refresh() {
    if (Canvas* canvas = gameObject().GetComponent<Canvas>()) {
        canvas->RefreshLayout();
    }
}
