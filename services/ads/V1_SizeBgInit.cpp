/*
 * Resizes a UI background when the component awakes. Awake hands the scaler's reference
 * resolution, the current size and the screen's pixels to CoverSize, which touches no state, and
 * writes the result back.
 */
#include "services/ads/V1_SizeBgInit.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

void V1_SizeBgInit::Awake() {
    CanvasScaler* scaler = canvasScaler.get();
    RectTransform* rect = bg.get();
    if (!scaler || !rect) {
        return;
    }
    rect->SetSizeDelta(CoverSize(scaler->referenceResolution(), rect->sizeDelta(), static_cast<float>(Screen::width()),
                                 static_cast<float>(Screen::height())));
}

Vector2 V1_SizeBgInit::CoverSize(const Vector2& reference, const Vector2& bgSize, float screenWidth,
                                 float screenHeight) {
    const float rx = reference.x;
    const float ry = reference.y;
    // Every ratio below divides by one of these; a zero one would make the background infinite or NaN.
    if (rx <= 0.0f || ry <= 0.0f || bgSize.x <= 0.0f || bgSize.y <= 0.0f || screenWidth <= 0.0f ||
        screenHeight <= 0.0f) {
        return bgSize;
    }
    Vector2 size =
        screenWidth > screenHeight ? Vector2(rx, bgSize.y / (bgSize.x / rx)) : Vector2(bgSize.x / (bgSize.y / ry), ry);
    // The larger aspect over the smaller, so never below 1. Reference 1080x1920, background
    // 1000x1000, screen 1080x2400: the size starts at 1920x1920, c is 1.25 and the result
    // 2400x2400.
    const float c = screenHeight / screenWidth > ry / rx ? (rx * screenHeight) / (ry * screenWidth)
                                                         : (ry * screenWidth) / (rx * screenHeight);
    return size * c;
}
