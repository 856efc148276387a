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
    // A light edge where the surface turns away from the camera, so characters stand out from the scenery.
    bool rim = false;
    // Tiles drawn in world space on top of the colour (side in world units, 0 for none), so motion over
    // a wide surface reads.
    float tileSize = 0.0f;
};
