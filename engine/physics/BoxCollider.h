/*
 * Supplies Collider with a box by overriding its shape, centre, bounds and nearest-point
 * functions.
 */
#pragma once
// A box collider: a centre and a size in the object's space.

#include "engine/physics/Collider.h"

class BoxCollider : public Collider {
public:
    BoxCollider() = default;

    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center);
    Vector3 size() const { return m_size; }
    void SetSize(const Vector3& size);

    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;

protected:
    // Builds the shape around its own origin; shapeCenter feeds the offset into the body's pose.
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    Vector3 shapeCenter() const override { return m_center; }

private:
    Vector3 m_center{0.0f};
    // Full edge lengths before scaling, not half extents.
    Vector3 m_size{1.0f};
};
