/*
 * Derives directions and nearest points from marker positions read afresh on each call, so a moved
 * marker takes effect at once.
 */
#include "game/Slide/SlideData.h"

#include "engine/core/Transform.h"
#include "utilities/Utils.h"

Vector3 SlideData::PositionOf(const Ref<Transform>& marker) {
    const Transform* transform = marker.get();
    return transform ? transform->position() : Vec3::zero;
}

Vector3 SlideData::GetSlideDirection() const {
    // End minus start: from (0, 10, 0) to (0, 0, 10) gives about (0, -0.71, 0.71).
    return Vec3::Normalize(PositionOf(m_slideEnd) - PositionOf(m_slideStart));
}

Vector3 SlideData::GetClimbDirection() const {
    return Vec3::Normalize(PositionOf(m_climbEnd) - PositionOf(m_climbStart));
}

Vector3 SlideData::GetClosestPointOnSlide(const Vector3& pos) const {
    return Utils::GetClosestPointOnLine(pos, PositionOf(m_slideStart), PositionOf(m_slideEnd));
}
