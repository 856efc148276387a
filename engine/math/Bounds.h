#pragma once
// An axis-aligned box in world space: centre and half extents.

#include "engine/math/Math.h"

class Bounds {
public:
    Bounds() = default;
    Bounds(const Vector3& center, const Vector3& size) : m_center(center), m_extents(size * 0.5f) {}
    static Bounds FromMinMax(const Vector3& min, const Vector3& max);

    Vector3 center() const { return m_center; }
    Vector3 size() const { return m_extents * 2.0f; }
    Vector3 extents() const { return m_extents; }
    Vector3 min() const { return m_center - m_extents; }
    Vector3 max() const { return m_center + m_extents; }
    void SetCenter(const Vector3& center) { m_center = center; }
    void SetSize(const Vector3& size) { m_extents = size * 0.5f; }

    // Inclusive of the faces.
    bool Contains(const Vector3& point) const;
    // The point of the box nearest to point (point itself when inside).
    Vector3 ClosestPoint(const Vector3& point) const;
    // Grows the box to hold point.
    void Encapsulate(const Vector3& point);
    bool Intersects(const Bounds& other) const;

private:
    Vector3 m_center{0.0f};
    Vector3 m_extents{0.0f};
};
