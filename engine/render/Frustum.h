#pragma once
// What a camera can see: the six planes of its view-projection, so whole meshes outside it are skipped
// before anything is sent to draw.

#include "engine/math/Bounds.h"
#include "engine/math/Math.h"

#include <glm/mat4x4.hpp>

#include <array>

class Frustum {
public:
    // viewProjection maps the world to GL clip space (x, y and z within -w..w are seen).
    explicit Frustum(const glm::mat4& viewProjection);

    // False only when the box lies wholly outside one of the planes; a box off a corner may still pass,
    // which costs a draw but never a missing piece.
    bool Overlaps(const Bounds& box) const;

private:
    // Inside where dot(xyz, point) + w >= 0.
    std::array<glm::vec4, 6> m_planes{};
};

// The world box holding a local box placed by matrix (its eight corners, without building them).
Bounds TransformBounds(const glm::mat4& matrix, const Vector3& localMin, const Vector3& localMax);
