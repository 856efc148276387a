/*
 * Keeps a value within a range and mirrors it in the anchors of the fill and handle rects. Pointer
 * input becomes a 0..1 share of the track, then a value, and ends in Set, which clamps, stores,
 * redraws and notifies. Changes that alter the picture but not the value call UpdateVisuals
 * themselves.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

void Slider::SetMinValue(float value) {
    m_minValue = value;
    Set(m_value, true);
    // Needed even when Set returns early: value 5 in 0..10 stays 5 when the minimum becomes -10,
    // but its share goes from 0.5 to 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    m_maxValue = value;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    m_wholeNumbers = value;
    Set(m_value, true);
}

float Slider::ClampValue(float value) const {
    // The limits may be given in either order, while std::clamp requires lo <= hi.
    const float lo = std::min(m_minValue, m_maxValue);
    const float hi = std::max(m_minValue, m_maxValue);
    // NaN and infinities become the lower limit; a stored NaN would differ from itself and defeat
    // the equality check in Set.
    float clamped = std::clamp(std::isfinite(value) ? value : lo, lo, hi);
    if (m_wholeNumbers) {
        clamped = std::round(clamped);
    }
    return clamped;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: 2.5 between minimum 10 and
    // maximum 0 gives 0.75.
    if (m_maxValue == m_minValue) {
        return 0.0f;
    }
    return std::clamp((m_value - m_minValue) / (m_maxValue - m_minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(m_minValue + (m_maxValue - m_minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    const float next = ClampValue(value);
    if (next == m_value) {
        return;
    }
    m_value = next;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(m_value);
    }
}

void Slider::SetFillRect(RectTransform* fill) {
    m_fillRect = fill;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* handle) {
    m_handleRect = handle;
    UpdateVisuals();
}

bool Slider::reversed() const {
    return m_direction == SliderDirection::RightToLeft || m_direction == SliderDirection::TopToBottom;
}

int Slider::axis() const {
    return (m_direction == SliderDirection::LeftToRight || m_direction == SliderDirection::RightToLeft) ? 0 : 1;
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    // At t = 0.25 the fill spans 0..0.25 of its parent along the axis, or 0.75..1 when reversed;
    // the other axis stays stretched over 0..1.
    if (RectTransform* fill = m_fillRect.get()) {
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        (reversed() ? min : max)[a] = reversed() ? 1.0f - t : t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = m_handleRect.get()) {
        Vector2 min(0.0f);
        Vector2 max(1.0f);
        // Equal anchors on the axis pin the handle to a point rather than stretching it.
        min[a] = max[a] = reversed() ? 1.0f - t : t;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    // The handle moves within the fill's parent when there is one (the usual "fill area").
    const RectTransform* track = dynamic_cast<const RectTransform*>(&transform());
    if (RectTransform* fill = m_fillRect.get()) {
        if (const auto* area = dynamic_cast<const RectTransform*>(fill->parent())) {
            track = area;
        }
    }
    Vector2 local;
    if (!track || !track->ScreenPointToLocalPoint(eventData.position, local)) {
        return;
    }
    const UIRect area = track->rect();
    const int a = axis();
    if (area.size[a] <= 0.0f) {
        return;
    }
    // With an area starting at -100 and 200 long, a local 50 gives 0.75, or 0.25 once reversed.
    const float t = std::clamp((local[a] - area.position[a]) / area.size[a], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base runs first so the press is recorded even if the slider is not interactable.
    Selectable::OnPointerDown(eventData);
    if (IsInteractable() && eventData.button == PointerButton::Left) {
        UpdateFromPointer(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable() && eventData.button == PointerButton::Left) {
        UpdateFromPointer(eventData);
    }
}
