#pragma once
// Turning a character's facing toward a direction about its up axis.

#include "engine/math/Math.h"

class Facing {
public:
    // Slerps from toward to by t; when the two are opposite it turns about up instead, so the first step of an
    // about-turn spins the character rather than tipping it over.
    static Vector3 TurnToward(const Vector3& from, const Vector3& to, const Vector3& up, float t);
};
