/*
 * Treats a capsule as a segment with a radius, both worked out from the local settings and the
 * transform's scale. scaledRadius and scaledHeight hold the scaling rules, and bounds, nearest
 * point and the Bullet shape all draw on them, so they describe the same capsule. The setters mark
 * the shape dirty so that Collider rebuilds it.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/PhysicsConvert.h"

#include <btBulletCollisionCommon.h>

#include <glm/common.hpp>

namespace {
Vector3 AxisVector(int axis) {
    Vector3 v{0.0f};
    v[axis] = 1.0f;
    return v;
}
}  // namespace

void CapsuleCollider::SetCenter(const Vector3& center) {
    m_center = center;
    MarkShapeDirty();
}

void CapsuleCollider::SetRadius(float radius) {
    m_radius = std::abs(radius);
    MarkShapeDirty();
}

void CapsuleCollider::SetHeight(float height) {
    m_height = std::abs(height);
    MarkShapeDirty();
}

void CapsuleCollider::SetDirection(int axis) {
    // The value indexes vector components, so anything outside 0 to 2 falls back to Y.
    m_direction = (axis >= X && axis <= Z) ? axis : Y;
    MarkShapeDirty();
}

float CapsuleCollider::scaledRadius(const Vector3& lossyScale) const {
    const Vector3 a = glm::abs(lossyScale);
    float across = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (axis != m_direction) {
            // The cross-section must stay round, so the larger of the two sideways scales wins:
            // scale (2, 1, 3) along Y turns radius 0.5 into 1.5.
            across = std::max(across, a[axis]);
        }
    }
    return m_radius * across;
}

float CapsuleCollider::scaledHeight(const Vector3& lossyScale) const {
    // At least the diameter, so the segment never gets a negative length. With that same scale,
    // height 2 becomes 3 and the capsule is a sphere.
    return std::max(m_height * std::abs(lossyScale[m_direction]), 2.0f * scaledRadius(lossyScale));
}

float CapsuleCollider::worldRadius() const { return scaledRadius(transform().lossyScale()); }

Vector3 CapsuleCollider::worldHalfSegment() const {
    const float halfSegment = scaledHeight(transform().lossyScale()) * 0.5f - worldRadius();
    return transform().rotation() * AxisVector(m_direction) * halfSegment;
}

Vector3 CapsuleCollider::worldPointA() const { return WorldCenter(m_center) - worldHalfSegment(); }

Vector3 CapsuleCollider::worldPointB() const { return WorldCenter(m_center) + worldHalfSegment(); }

Bounds CapsuleCollider::bounds() const {
    const Vector3 a = worldPointA();
    const Vector3 b = worldPointB();
    const Vector3 r(worldRadius());
    // Rotation decides which end is lower on an axis, hence the per-component minimum and maximum
    // before padding.
    return Bounds::FromMinMax(glm::min(a, b) - r, glm::max(a, b) + r);
}

Vector3 CapsuleCollider::ClosestPoint(const Vector3& point) const {
    const Vector3 a = worldPointA();
    const Vector3 ab = worldPointB() - a;
    const float length2 = Vec3::SqrMagnitude(ab);
    // A sphere has a zero-length segment, which would divide by zero.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    const Vector3 onSegment = a + ab * t;
    const Vector3 offset = point - onSegment;
    const float radius = worldRadius();
    // Points inside are returned unchanged.
    if (Vec3::SqrMagnitude(offset) <= radius * radius) {
        return point;
    }
    return onSegment + Vec3::Normalize(offset) * radius;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& lossyScale) const {
    const float radius = std::max(scaledRadius(lossyScale), 0.0001f);
    // Bullet takes the distance between the sphere centres, not the full height. The radius floor
    // can exceed half the height, so the difference is limited to 0.
    const float segment = std::max(scaledHeight(lossyScale) - 2.0f * radius, 0.0f);
    switch (m_direction) {
    case X: return std::make_unique<btCapsuleShapeX>(radius, segment);
    case Z: return std::make_unique<btCapsuleShapeZ>(radius, segment);
    default: return std::make_unique<btCapsuleShape>(radius, segment);
    }
}
