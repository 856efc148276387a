#pragma once
// The engine's seedable random source: one global generator, main thread only.

#include "engine/math/MathTypes.h"

#include <cstdint>

class Random {
public:
    // Restarts the sequence; the same seed gives the same sequence of every call below.
    static void InitState(uint32_t seed);

    // A float in [0, 1], both ends included.
    static float value();
    // A float in [min, max], both ends included (the bounds may come in either order).
    static float Range(float min, float max);
    // An int in [min, max), max excluded; min when max <= min.
    static int Range(int min, int max);

    static Vector3 insideUnitSphere();
    static Vector2 insideUnitCircle();
    static Vector3 onUnitSphere();
    // A uniformly distributed rotation.
    static Quaternion rotation();
};
