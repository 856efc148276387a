#pragma once
// A viewport that shows part of a larger content rect, scrolled by dragging.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIEvent.h"

class RectTransform;

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    UIEvent<Vector2> onValueChanged;

    RectTransform* content() const { return m_content.get(); }
    void SetContent(RectTransform* content) { m_content = content; }
    // The visible area (children outside it are clipped); the scroll view's own rect by default.
    RectTransform& viewport() const;
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }

    // 0 = bottom/left, 1 = top/right of the content in view.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(const Vector2& position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    bool isDragging() const { return m_dragging; }

private:
    // How far the content can move past the viewport on each axis (never negative).
    Vector2 ScrollRange() const;
    Vector2 UnclampedPosition() const;
    void ClampContent();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_dragging = false;
};
