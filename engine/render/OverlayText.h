#pragma once
// A line of text drawn over the world at a place on the screen (debug readouts, the sandbox counter).
// Positions are in the 720 x 1280 reference canvas, from the top-left corner, scaled to the window.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <string>

class OverlayText : public Component {
public:
    std::string text;
    Color color = Color::white;
    Vector2 position{20.0f, 20.0f};
    float fontSize = 48.0f;
    // A filled rectangle behind the text when its alpha is above 0 (a button face).
    Color background = Color::clear;
    Vector2 backgroundSize{0.0f};

    void OnEnable() override;
    void OnDisable() override;
};
