/*
 * Derives world bounds, nearest point and Bullet shape from a centre and size in object space. The
 * setters mark the shape dirty so that Collider rebuilds it through CreateShape, while bounds and
 * nearest point read the transform on each call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/PhysicsConvert.h"

#include <btBulletCollisionCommon.h>

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>

void BoxCollider::SetCenter(const Vector3& center) {
    m_center = center;
    MarkShapeDirty();
}

void BoxCollider::SetSize(const Vector3& size) {
    // ClosestPoint clamps between -half and half, which needs non-negative sizes.
    m_size = glm::abs(size);
    MarkShapeDirty();
}

Bounds BoxCollider::bounds() const {
    const Vector3 half = glm::abs(m_size * transform().lossyScale()) * 0.5f;
    const glm::mat3 rotation = glm::mat3_cast(transform().rotation());
    Vector3 extents{0.0f};
    for (int axis = 0; axis < 3; ++axis) {
        // Adds up how far each box axis reaches along the world axes: a square of half size 1
        // turned 45 degrees about Z reaches about 1.41 in x and y.
        extents += glm::abs(rotation[axis]) * half[axis];
    }
    return Bounds(WorldCenter(m_center), extents * 2.0f);
}

Vector3 BoxCollider::ClosestPoint(const Vector3& point) const {
    // In the box's own space the box is axis-aligned; the scale is part of that space.
    const Vector3 local = transform().InverseTransformPoint(point) - m_center;
    const Vector3 half = m_size * 0.5f;
    const Vector3 clamped = glm::clamp(local, -half, half);
    // Returning the input avoids rounding from the trip through local space.
    if (clamped == local) {
        return point;
    }
    return transform().TransformPoint(clamped + m_center);
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& lossyScale) const {
    const Vector3 half = glm::abs(m_size * lossyScale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(ToBullet(half));
    // Keep the rounding margin inside even very thin boxes.
    const float thinnest = std::min({half.x, half.y, half.z});
    shape->setMargin(std::min(shape->getMargin(), std::max(thinnest * 0.5f, 0.0001f)));
    return shape;
}
