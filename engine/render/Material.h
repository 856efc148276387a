#pragma once
// How a surface looks: a colour, an optional texture from assets/sprites, lit or not.

#include "engine/math/Color.h"

#include <string>

struct Material {
    Color color = Color::white;
    // Name of a PNG in assets/sprites (without ".png"); empty for the plain colour.
    std::string texture;
    // Unlit surfaces show their colour as is (sky domes, glowing pickups).
    bool unlit = false;
};
