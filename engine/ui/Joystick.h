#pragma once
// An on-screen stick: a background rect and a handle that follows the thumb, giving two axes in -1..1.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

class Canvas;

enum class AxisOptions { Both, Horizontal, Vertical };

class Joystick : public Component, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
public:
    // With snapping an axis reads -1, 0 or 1 (eight directions when both axes are on).
    float Horizontal() const;
    float Vertical() const;
    Vector2 Direction() const { return {Horizontal(), Vertical()}; }

    // How far the handle travels, in background radii.
    float HandleRange() const { return m_handleRange; }
    void SetHandleRange(float range) { m_handleRange = range < 0.0f ? 0.0f : range; }
    // Inputs shorter than this (in radii) read zero.
    float DeadZone() const { return m_deadZone; }
    void SetDeadZone(float deadZone);
    ::AxisOptions AxisOptions() const { return m_axisOptions; }
    void SetAxisOptions(::AxisOptions options) { m_axisOptions = options; }
    bool SnapX() const { return m_snapX; }
    void SetSnapX(bool snap) { m_snapX = snap; }
    bool SnapY() const { return m_snapY; }
    void SetSnapY(bool snap) { m_snapY = snap; }

    RectTransform* background() const { return m_background.get(); }
    void SetBackground(RectTransform* background) { m_background = background; }
    RectTransform* handle() const { return m_handle.get(); }
    void SetHandle(RectTransform* handle) { m_handle = handle; }

    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    // The background's anchored position that puts its centre (pivot) at a screen point.
    Vector2 ScreenPointToAnchoredPosition(const Vector2& screenPosition) const;

    Ref<RectTransform> m_background;
    Ref<RectTransform> m_handle;

private:
    void HandleInput(Vector2 input);
    float Snap(float value, float other) const;

    Vector2 m_input{0.0f};
    float m_handleRange = 1.0f;
    float m_deadZone = 0.0f;
    ::AxisOptions m_axisOptions = ::AxisOptions::Both;
    bool m_snapX = false;
    bool m_snapY = false;
};
