#pragma once
// A sphere collider: a centre and a radius in the object's space (scaled by the largest axis).

#include "engine/physics/Collider.h"

class SphereCollider : public Collider {
public:
    SphereCollider() = default;

    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center);
    float radius() const { return m_radius; }
    void SetRadius(float radius);

    // The radius in world units.
    float worldRadius() const;
    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    Vector3 shapeCenter() const override { return m_center; }

private:
    Vector3 m_center{0.0f};
    float m_radius = 0.5f;
};
