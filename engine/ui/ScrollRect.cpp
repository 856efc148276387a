/*
 * Turns drags and 0..1 positions into moves of the content's anchored position. The scroll
 * position is not stored but measured from the world bounds of content and viewport. OnDrag shifts
 * the content first and clamps afterwards; clamping and direct setting both go through
 * SetNormalizedPosition, which raises onValueChanged.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

RectTransform& ScrollRect::viewport() const {
    if (RectTransform* view = m_viewport.get()) {
        return *view;
    }
    // The reference cast throws std::bad_cast if this object's transform is not a RectTransform.
    return dynamic_cast<RectTransform&>(transform());
}

Vector2 ScrollRect::ScrollRange() const {
    const RectTransform* content = m_content.get();
    if (!content) {
        return Vector2(0.0f);
    }
    return glm::max(Vector2(0.0f), content->size() - viewport().size());
}

Vector2 ScrollRect::normalizedPosition() const { return glm::clamp(UnclampedPosition(), Vector2(0.0f), Vector2(1.0f)); }

// Where the content is, in units of its scroll range; outside 0..1 when dragged past the ends.
Vector2 ScrollRect::UnclampedPosition() const {
    const RectTransform* content = m_content.get();
    const Vector2 range = ScrollRange();
    if (!content) {
        return Vector2(0.0f, 1.0f);
    }
    const UIRect view = viewport().WorldBounds();
    const UIRect inner = content->WorldBounds();
    // World distances are divided by this scale because the range is in local units. At scale 1,
    // content 500 high in a view of 200 has a range of 300; with its bottom 300 below the view's,
    // y is 1.
    const float scaleX = view.width() / std::max(1e-6f, viewport().size().x);
    const float scaleY = view.height() / std::max(1e-6f, viewport().size().y);
    const float x = range.x > 0.0f ? (view.xMin() - inner.xMin()) / scaleX / range.x : 0.0f;
    const float y = range.y > 0.0f ? (view.yMin() - inner.yMin()) / scaleY / range.y : 1.0f;
    return {x, y};
}

void ScrollRect::SetNormalizedPosition(const Vector2& position) {
    RectTransform* content = m_content.get();
    if (!content) {
        return;
    }
    // Measured unclamped so that an overshoot is undone: at 1.1, with target 1 and range 300, the
    // content moves up by 30.
    const Vector2 current = UnclampedPosition();
    const Vector2 range = ScrollRange();
    const Vector2 target = glm::clamp(position, Vector2(0.0f), Vector2(1.0f));
    // Moving the content down (negative) shows what lies further up, and the other way round.
    const Vector2 move = -(target - current) * range;
    content->SetAnchoredPosition(content->anchoredPosition() + move);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedPosition(Vector2(normalizedPosition().x, value));
}

// Has an effect because the getter clamps, while the setter measures the move from the unclamped
// position.
void ScrollRect::ClampContent() { SetNormalizedPosition(normalizedPosition()); }

void ScrollRect::OnBeginDrag(PointerEventData& /*eventData*/) { m_dragging = true; }

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = m_content.get();
    if (!m_dragging || !content) {
        return;
    }
    // A viewport 200 high that covers 400 has scale 2, so a pointer delta of 10 moves the content
    // by 5.
    const float scale = viewport().WorldBounds().height() / std::max(1e-6f, viewport().size().y);
    Vector2 move = eventData.delta / std::max(1e-6f, scale);
    if (!horizontal) {
        move.x = 0.0f;
    }
    if (!vertical) {
        move.y = 0.0f;
    }
    content->SetAnchoredPosition(content->anchoredPosition() + move);
    ClampContent();
}

void ScrollRect::OnEndDrag(PointerEventData& /*eventData*/) { m_dragging = false; }
