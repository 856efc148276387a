/*
 * Computes a UI rectangle from its anchors, pivot, anchored position and size delta. Nothing
 * resolved is stored: size and local position are worked out on request from the parent's rect,
 * which in turn asks its own parent. Changes to the stored values end in MarkChanged so that
 * cached world poses are renewed. The world and screen queries build on the local rect and the
 * transform's matrices.
 */
#include "engine/ui/RectTransform.h"

#include <glm/mat4x4.hpp>

#include <cmath>

void RectTransform::Place(const Vector2& anchor, const Vector2& anchoredPosition, const Vector2& size) {
    m_anchorMin = anchor;
    m_anchorMax = anchor;
    m_anchoredPosition = anchoredPosition;
    m_sizeDelta = size;
    MarkChanged();
}

void RectTransform::Stretch(const Vector2& insetMin, const Vector2& insetMax) {
    m_anchorMin = Vector2(0.0f);
    m_anchorMax = Vector2(1.0f);
    // With insets of 10 on the left and 30 on the right, a centred pivot and a parent 200 wide,
    // the delta is -40 and the position -10, so the rect is 160 wide and spans 10 to 170. The
    // pivot is read now; changing it later shifts a rect that has insets.
    m_sizeDelta = -(insetMin + insetMax);
    // The pivot's reference point sits between the anchors, so the insets shift it by their difference.
    m_anchoredPosition = insetMin * (Vector2(1.0f) - m_pivot) - insetMax * m_pivot;
    MarkChanged();
}

const RectTransform* RectTransform::ParentAsRect() const {
    if (parent() != m_parentChecked) {
        m_parentChecked = parent();
        m_parentRect = dynamic_cast<const RectTransform*>(m_parentChecked);
    }
    return m_parentRect;
}

UIRect RectTransform::ParentRect() const {
    if (const RectTransform* parentRect = ParentAsRect()) {
        return parentRect->rect();
    }
    return {};
}

// The pivot picks a point between the anchors, and the result is relative to the parent's pivot.
// In a parent 200 wide with a centred pivot, whose left edge is at -100, an anchor of 0.25 lands
// at -50.
Vector2 RectTransform::AnchorReference(const UIRect& parentRect) const {
    const Vector2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return parentRect.position + parentRect.size * anchor;
}

// Anchors from 0.25 to 0.75 in a parent 200 wide span 100, so a delta of 10 makes the width 110.
Vector2 RectTransform::size() const { return ParentRect().size * (m_anchorMax - m_anchorMin) + m_sizeDelta; }

UIRect RectTransform::rect() const {
    const Vector2 extent = size();
    // The lower-left corner lies at minus pivot times size: a width of 100 with pivot 0.25 runs
    // from -25 to 75.
    return {-m_pivot * extent, extent};
}

Vector3 RectTransform::EffectiveLocalPosition() const {
    const Vector2 xy = AnchorReference(ParentRect()) + m_anchoredPosition;
    return {xy.x, xy.y, m_z};
}

// The inverse of EffectiveLocalPosition: the anchors stay put and the anchored position absorbs
// the move, while z is stored as given.
void RectTransform::SetEffectiveLocalPosition(const Vector3& position) {
    m_anchoredPosition = Vector2(position) - AnchorReference(ParentRect());
    m_z = position.z;
    MarkChanged();
}

Vector2 RectTransform::AnchoredPositionForParentPoint(const Vector2& parentLocalPoint) const {
    return parentLocalPoint - AnchorReference(ParentRect());
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const UIRect local = rect();
    const glm::mat4 toWorld = localToWorldMatrix();
    const std::array<Vector2, 4> corners = {local.min(), Vector2(local.xMin(), local.yMax()), local.max(),
                                            Vector2(local.xMax(), local.yMin())};
    std::array<Vector3, 4> world{};
    for (size_t i = 0; i < corners.size(); ++i) {
        world[i] = Vector3(toWorld * glm::vec4(corners[i], 0.0f, 1.0f));
    }
    return world;
}

UIRect RectTransform::WorldBounds() const {
    const std::array<Vector3, 4> corners = GetWorldCorners();
    Vector2 lo(corners[0]);
    Vector2 hi(corners[0]);
    // Rotation or a negative scale can make any corner the outermost, so all four are compared.
    for (const Vector3& corner : corners) {
        lo = glm::min(lo, Vector2(corner));
        hi = glm::max(hi, Vector2(corner));
    }
    return UIRect::MinMax(lo, hi);
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const {
    // The screen looks along +Z: intersect that line through the point with the rect's plane.
    const glm::mat4 toLocal = worldToLocalMatrix();
    const Vector3 origin(toLocal * glm::vec4(screenPoint, 0.0f, 1.0f));
    // A w of 0 keeps translation out of the direction, while the point above uses 1 to include it.
    const Vector3 direction(toLocal * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
    // Must come before the division below: a direction with almost no z runs along the rect's
    // plane and never meets it at one point.
    if (std::abs(direction.z) < 1e-6f || !std::isfinite(origin.x)) {
        return false;
    }
    const float t = -origin.z / direction.z;
    localPoint = Vector2(origin + direction * t);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    // Testing in local space lets an unrotated bounds check serve rotated and scaled rects.
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}
