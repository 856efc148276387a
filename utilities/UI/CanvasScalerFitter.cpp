/*
 * The match is chosen once, in Start, from the screen size at that moment.
 */
#include "utilities/UI/CanvasScalerFitter.h"

#include "engine/camera/Camera.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

void CanvasScalerFitter::Start() {
    if (auto* scaler = GetComponent<CanvasScaler>()) {
        scaler->SetMatchWidthOrHeight(MatchFor(Screen::width(), Screen::height()));
    }
    if (renderMode == 1) {
        if (auto* canvas = GetComponent<Canvas>()) {
            canvas->SetWorldCamera(Camera::main());
        }
    }
}

float CanvasScalerFitter::MatchFor(int screenWidth, int screenHeight) const {
    // A zero height on either side would mean a division by zero; such sizes match width.
    if (screenHeight <= 0 || height <= 0.0f) {
        return 0.0f;
    }
    // Compared in doubles so the exact reference size (720 x 1280) counts as wide enough.
    const double screenRatio = static_cast<double>(screenWidth) / screenHeight;
    // 720 / 1280 is 0.5625: a 1080 x 1920 screen has the same ratio and matches height, a 1080 x
    // 2400 one has 0.45 and matches width.
    const double referenceRatio = static_cast<double>(width) / height;
    return screenRatio >= referenceRatio ? 1.0f : 0.0f;
}
