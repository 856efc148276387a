#pragma once
// A control that picks a value between a minimum and a maximum by dragging along its rect.

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
public:
    // Raised only when the value really changes (never by SetValueWithoutNotify).
    UIEvent<float> onValueChanged;

    float value() const { return m_value; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    // Keeps the value within the new range.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool value);
    // The value as 0..1 of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float value);
    SliderDirection direction() const { return m_direction; }
    void SetDirection(SliderDirection direction) {
        m_direction = direction;
        UpdateVisuals();
    }

    // Optional: the fill grows with the value, the handle moves along.
    void SetFillRect(RectTransform* fill);
    void SetHandleRect(RectTransform* handle);
    RectTransform* fillRect() const { return m_fillRect.get(); }
    RectTransform* handleRect() const { return m_handleRect.get(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateFromPointer(const PointerEventData& eventData);
    void UpdateVisuals();
    bool reversed() const;
    int axis() const;

    float m_value = 0.0f;
    float m_minValue = 0.0f;
    float m_maxValue = 1.0f;
    bool m_wholeNumbers = false;
    SliderDirection m_direction = SliderDirection::LeftToRight;
    Ref<RectTransform> m_fillRect;
    Ref<RectTransform> m_handleRect;
};
