#pragma once
// A ribbon left behind a moving object: points that fade out after a time.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

#include <deque>

class TrailRenderer : public Component {
public:
    struct Point {
        Vector3 position{0.0f};
        double birth = 0.0;  // scaled time when it was laid
    };

    bool emitting() const { return m_emitting; }
    // While off no new points are laid; those laid fade out on their own time.
    void SetEmitting(bool emitting) { m_emitting = emitting; }

    float time = 0.5f;        // seconds a point lives
    float startWidth = 0.2f;  // at the object
    float endWidth = 0.0f;    // at the oldest point
    Color startColor = Color::white;
    Color endColor = Color::white.WithAlpha(0.0f);
    float minVertexDistance = 0.1f;

    int positionCount() const { return static_cast<int>(m_points.size()); }
    Vector3 GetPosition(int index) const { return m_points.at(static_cast<size_t>(index)).position; }
    const std::deque<Point>& points() const { return m_points; }
    void Clear() { m_points.clear(); }

    // 0 at the newest point, 1 at the end of its life.
    float AgeFraction(const Point& point) const;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::deque<Point> m_points;
    bool m_emitting = true;
};
