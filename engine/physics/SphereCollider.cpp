/*
 * Sizes a sphere by its object's scale, using one radius for bounds, closest point and Bullet
 * shape so that it stays round.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/PhysicsConvert.h"

#include <btBulletCollisionCommon.h>

#include <glm/common.hpp>

namespace {
float LargestAxis(const Vector3& scale) {
    // Absolute values let a mirrored axis count by size: scale (-3, 1, 2) gives 3, so radius 0.5
    // becomes 1.5.
    const Vector3 a = glm::abs(scale);
    return std::max({a.x, a.y, a.z});
}
}  // namespace

void SphereCollider::SetCenter(const Vector3& center) {
    m_center = center;
    MarkShapeDirty();
}

void SphereCollider::SetRadius(float radius) {
    m_radius = std::abs(radius);
    MarkShapeDirty();
}

float SphereCollider::worldRadius() const { return m_radius * LargestAxis(transform().lossyScale()); }

Bounds SphereCollider::bounds() const { return Bounds(WorldCenter(m_center), Vector3(worldRadius() * 2.0f)); }

Vector3 SphereCollider::ClosestPoint(const Vector3& point) const {
    const Vector3 center = WorldCenter(m_center);
    const Vector3 offset = point - center;
    const float radius = worldRadius();
    // Points inside come back unchanged; past this check the offset is never zero, so it can be
    // normalized.
    if (Vec3::SqrMagnitude(offset) <= radius * radius) {
        return point;
    }
    return center + Vec3::Normalize(offset) * radius;
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& lossyScale) const {
    // The floor keeps Bullet's radius above zero when the radius or scale is zero.
    return std::make_unique<btSphereShape>(std::max(m_radius * LargestAxis(lossyScale), 0.0001f));
}
