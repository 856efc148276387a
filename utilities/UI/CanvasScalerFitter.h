#pragma once
// Picks how a canvas scales with the screen: match height on screens at least as wide as the reference, else width.

#include "engine/core/Component.h"

class CanvasScalerFitter : public Component {
public:
    float height = 1280.0f;
    float width = 720.0f;
    // 1: screen space with a camera, which then becomes the main camera.
    int renderMode = 0;

    void Start() override;

    // The match for a screen size: 1 (height) when width/height reaches the reference ratio, else 0.
    float MatchFor(int screenWidth, int screenHeight) const;
};
