#pragma once
// Where a thumb pushes the joystick to walk towards a point: the way on the ground, seen from the main camera.

#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"

// The stick's direction (unit length, right and forward of the view) from `from` towards `target`, heights left out.
inline Vector2 StickTowards(const Vector3& from, const Vector3& target) {
    const Transform& view = Camera::main()->transform();
    Vector3 forward = view.forward();
    forward.y = 0.0f;
    Vector3 right = view.right();
    right.y = 0.0f;
    Vector3 to = target - from;
    to.y = 0.0f;
    const Vector3 way = Vec3::Normalize(to);
    return {Vec3::Dot(way, Vec3::Normalize(right)), Vec3::Dot(way, Vec3::Normalize(forward))};
}
