#pragma once
// The slide scene's markers: the slide's centre line, the climbing slope, the landing point and the bots' waypoints.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <vector>

class Transform;

class SlideData : public Component {
public:
    // Unit vector from the slide's upper end to its lower end; zero when they are 0.00001 apart or closer.
    Vector3 GetSlideDirection() const;
    // Unit vector from the slope's lower end to its upper end; zero likewise.
    Vector3 GetClimbDirection() const;
    // The point of the slide's centre line nearest to pos, clamped to its two ends.
    Vector3 GetClosestPointOnSlide(const Vector3& pos) const;

    // Scene values. A missing marker reads as the world origin.
    Ref<Transform> m_slideStart;
    Ref<Transform> m_slideEnd;
    // Also where slide bots walk to before they slide.
    Ref<Transform> m_climbStart;
    // Its height is the top of the climb.
    Ref<Transform> m_climbEnd;
    // Its height is the landing height.
    Ref<Transform> m_slideLandPoint;
    // The points slide bots wander between.
    std::vector<Ref<Transform>> m_waypoints;

    static Vector3 PositionOf(const Ref<Transform>& marker);
};
