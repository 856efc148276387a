#pragma once
// Scales a root canvas with the screen against a reference resolution.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class CanvasScaler : public Component {
public:
    Vector2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(const Vector2& resolution);
    // 0 follows the width, 1 the height, in between blends them (logarithmically).
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);
    // Screen pixels per canvas unit for the current screen.
    float scaleFactor() const;

private:
    void Refresh();

    Vector2 m_referenceResolution{720.0f, 1280.0f};
    float m_match = 0.0f;
};
