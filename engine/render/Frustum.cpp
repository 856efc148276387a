#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>

Frustum::Frustum(const glm::mat4& viewProjection) {
    // Each clip-space bound (-w <= x, x <= w, ...) is a plane in world space built from the matrix's rows.
    const glm::mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        m_planes[static_cast<size_t>(axis * 2)] = rows[3] + rows[axis];
        m_planes[static_cast<size_t>(axis * 2 + 1)] = rows[3] - rows[axis];
    }
}

bool Frustum::Overlaps(const Bounds& box) const {
    const Vector3 centre = box.center();
    const Vector3 extents = box.extents();
    for (const glm::vec4& plane : m_planes) {
        const Vector3 normal(plane);
        // The box's corner furthest along the plane's normal is still behind it: all of the box is.
        const float reach = glm::dot(glm::abs(normal), extents);
        if (glm::dot(normal, centre) + plane.w + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

Bounds TransformBounds(const glm::mat4& matrix, const Vector3& localMin, const Vector3& localMax) {
    const Vector3 centre = (localMin + localMax) * 0.5f;
    const Vector3 extents = (localMax - localMin) * 0.5f;
    const Vector3 worldCentre = Vector3(matrix * glm::vec4(centre, 1.0f));
    const glm::mat3 axes(matrix);
    // Each world axis reaches as far as the absolute parts of the matrix carry the local half sizes.
    Vector3 worldExtents(0.0f);
    for (int column = 0; column < 3; ++column) {
        worldExtents += glm::abs(axes[column]) * extents[column];
    }
    return Bounds(worldCentre, worldExtents * 2.0f);
}
