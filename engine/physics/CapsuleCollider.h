#pragma once
// A capsule collider: centre, radius, total height (end to end) and the axis it stands along.

#include "engine/physics/Collider.h"

class CapsuleCollider : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() = default;

    Vector3 center() const { return m_center; }
    void SetCenter(const Vector3& center);
    float radius() const { return m_radius; }
    void SetRadius(float radius);
    // End to end; never less than twice the radius.
    float height() const { return m_height; }
    void SetHeight(float height);
    int direction() const { return m_direction; }
    void SetDirection(int axis);

    // The two centres of the end spheres in world space, and the radius in world units.
    Vector3 worldPointA() const;
    Vector3 worldPointB() const;
    float worldRadius() const;

    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& point) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& lossyScale) const override;
    Vector3 shapeCenter() const override { return m_center; }

private:
    float scaledRadius(const Vector3& lossyScale) const;
    float scaledHeight(const Vector3& lossyScale) const;
    // From the centre to the centre of end sphere B, in world space.
    Vector3 worldHalfSegment() const;

    Vector3 m_center{0.0f};
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = Y;
};
