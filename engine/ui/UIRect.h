#pragma once
// An axis-aligned rectangle: position of its lower-left corner and its size.

#include "engine/math/Math.h"

struct UIRect {
    Vector2 position{0.0f};
    Vector2 size{0.0f};

    float xMin() const { return position.x; }
    float yMin() const { return position.y; }
    float xMax() const { return position.x + size.x; }
    float yMax() const { return position.y + size.y; }
    float width() const { return size.x; }
    float height() const { return size.y; }
    Vector2 min() const { return position; }
    Vector2 max() const { return position + size; }
    Vector2 center() const { return position + size * 0.5f; }
    // Edges count as inside.
    bool Contains(const Vector2& point) const {
        return point.x >= xMin() && point.x <= xMax() && point.y >= yMin() && point.y <= yMax();
    }
    static UIRect MinMax(const Vector2& min, const Vector2& max) { return {min, max - min}; }
    // The overlap, or an empty rect at the nearer corner when there is none.
    UIRect Intersect(const UIRect& other) const {
        const Vector2 lo = glm::max(min(), other.min());
        const Vector2 hi = glm::max(lo, glm::min(max(), other.max()));
        return MinMax(lo, hi);
    }
    friend bool operator==(const UIRect&, const UIRect&) = default;
};
