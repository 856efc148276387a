#pragma once
// A half-line: an origin and a unit direction.

#include "engine/math/Math.h"

struct Ray {
    Ray() = default;
    // The direction is normalised (a zero direction stays zero and hits nothing).
    Ray(const Vector3& rayOrigin, const Vector3& rayDirection)
        : origin(rayOrigin), direction(Vec3::Normalize(rayDirection)) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};
