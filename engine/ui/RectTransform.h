#pragma once
// The transform of a UI object: a rectangle placed by anchors in its parent's rectangle.

#include "engine/core/Transform.h"
#include "engine/ui/UIRect.h"

#include <array>

class RectTransform : public Transform {
public:
    // Every setter marks the transform changed: its own pose and its children's (placed in its rect)
    // follow these values, and cached world poses must hear of it.
    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(const Vector2& anchor) {
        m_anchorMin = anchor;
        MarkChanged();
    }
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(const Vector2& anchor) {
        m_anchorMax = anchor;
        MarkChanged();
    }
    void SetAnchors(const Vector2& min, const Vector2& max) {
        m_anchorMin = min;
        m_anchorMax = max;
        MarkChanged();
    }
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(const Vector2& pivot) {
        m_pivot = pivot;
        MarkChanged();
    }
    // The pivot's offset from the anchor reference point (between the anchors, weighted by the pivot).
    Vector2 anchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(const Vector2& position) {
        m_anchoredPosition = position;
        MarkChanged();
    }
    // Size minus the span of the anchors in the parent.
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(const Vector2& size) {
        m_sizeDelta = size;
        MarkChanged();
    }
    // Anchors together at the given point, with this size and position: the usual fixed-size widget.
    void Place(const Vector2& anchor, const Vector2& anchoredPosition, const Vector2& size);
    // Anchors at the parent's corners, so the rect fills the parent (less the given insets).
    void Stretch(const Vector2& insetMin = Vector2(0.0f), const Vector2& insetMax = Vector2(0.0f));

    // The rectangle in local space (the pivot at the origin).
    UIRect rect() const;
    Vector2 size() const;
    // Corners in world space (screen pixels for a screen-space canvas): lower-left, upper-left,
    // upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The axis-aligned bounds of the world corners, in the xy plane.
    UIRect WorldBounds() const;
    // Whether a world (screen) point falls within the rect, however the rect is rotated or scaled.
    bool ContainsScreenPoint(const Vector2& screenPoint) const;
    // A world (screen) point in this rect's local space; false when the rect is flattened.
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& localPoint) const;
    // The anchored position that puts the pivot at a point given in the parent's local space.
    Vector2 AnchoredPositionForParentPoint(const Vector2& parentLocalPoint) const;

    // Like Transform's, but relative to the parent's pivot; the anchored position follows.
    Vector3 localPosition() const override { return EffectiveLocalPosition(); }
    void SetLocalPosition(const Vector3& position) override { SetEffectiveLocalPosition(position); }

protected:
    Vector3 EffectiveLocalPosition() const override;
    void SetEffectiveLocalPosition(const Vector3& position) override;

private:
    void OnParentChanged() override { m_parentChecked = nullptr; }
    // The parent's rect in the parent's local space; empty at the origin without a rect parent.
    UIRect ParentRect() const;
    // The parent as a rect, or null when it is none; looked up once per parent (placing a rect asks often).
    const RectTransform* ParentAsRect() const;
    Vector2 AnchorReference(const UIRect& parentRect) const;

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_anchoredPosition{0.0f};
    Vector2 m_sizeDelta{100.0f};
    float m_z = 0.0f;
    mutable const Transform* m_parentChecked = nullptr;
    mutable const RectTransform* m_parentRect = nullptr;
};
