#pragma once
// A spherical area marked in the world: its object's position is the centre. Bots wander in it and are placed in it.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class SphereVisualizer : public Component {
public:
    // Set in the scene; 0 makes the area a single point at the centre.
    float Radius = 0.0f;

    Vector3 centre() const;
    // The centre plus a random point inside the unit sphere times the radius.
    Vector3 RandomPoint() const;
};
