/*
 * Turns pointer positions over a background rect into a stick vector no longer than 1, and moves
 * the handle to match. A press is handled as a drag, so the stick responds at once, and a release
 * returns both vector and handle to the centre. Snapping is applied only when an axis is read, so
 * the stored vector and the handle stay analogue.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {
// cos(67.5 degrees): an axis snaps on when the direction lies within 67.5 degrees of it,
// which gives eight directions when both axes snap.
constexpr float kSnapCosine = 0.38268343f;
}  // namespace

void Joystick::SetDeadZone(float deadZone) { m_deadZone = std::clamp(deadZone, 0.0f, 1.0f); }

float Joystick::Horizontal() const { return m_snapX ? Snap(m_input.x, m_input.y) : m_input.x; }
float Joystick::Vertical() const { return m_snapY ? Snap(m_input.y, m_input.x) : m_input.y; }

float Joystick::Snap(float value, float other) const {
    // This also rules out a zero length in the division below.
    if (value == 0.0f) {
        return 0.0f;
    }
    const float length = std::sqrt(value * value + other * other);
    // Input (0.9, 0.3) has length about 0.95: x gives 0.95 and snaps to 1, while y gives 0.32,
    // under the threshold, and reads 0. With a single axis any non-zero value snaps.
    if (m_axisOptions == ::AxisOptions::Both && std::abs(value) / length < kSnapCosine) {
        return 0.0f;
    }
    return value > 0.0f ? 1.0f : -1.0f;
}

void Joystick::Start() {
    if (RectTransform* handle = m_handle.get()) {
        // Centred anchors make a zero anchored position mean the centre of the handle's parent
        // rect.
        handle->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        handle->SetPivot(Vector2(0.5f));
        handle->SetAnchoredPosition(Vector2(0.0f));
    }
}

void Joystick::OnPointerDown(PointerEventData& eventData) { OnDrag(eventData); }

void Joystick::OnDrag(PointerEventData& eventData) {
    const RectTransform* background = m_background.get();
    if (!background) {
        return;
    }
    Vector2 local;
    if (!background->ScreenPointToLocalPoint(eventData.position, local)) {
        return;
    }
    // Measured from the background's centre, in units of its radius.
    const UIRect rect = background->rect();
    const Vector2 radius = rect.size * 0.5f;
    if (radius.x <= 0.0f || radius.y <= 0.0f) {
        return;
    }
    // Dividing per axis makes the edge 1 whatever the background's size: 50 right of centre on a
    // 200 wide rect is 0.5.
    HandleInput((local - rect.center()) / radius);
    if (RectTransform* handle = m_handle.get()) {
        handle->SetAnchoredPosition(m_input * radius * m_handleRange);
    }
}

void Joystick::HandleInput(Vector2 input) {
    if (m_axisOptions == ::AxisOptions::Horizontal) {
        input.y = 0.0f;
    } else if (m_axisOptions == ::AxisOptions::Vertical) {
        input.x = 0.0f;
    }
    const float length = Vec2::Magnitude(input);
    // The unused axis is already zeroed, so it cannot lift the input out of the dead zone. Past
    // the zone the value is not rescaled: with a zone of 0.2, an input of 0.25 reads 0.25.
    if (length <= m_deadZone || length == 0.0f) {
        m_input = Vector2(0.0f);
    } else {
        m_input = length > 1.0f ? input / length : input;
    }
}

void Joystick::OnPointerUp(PointerEventData& /*eventData*/) {
    m_input = Vector2(0.0f);
    if (RectTransform* handle = m_handle.get()) {
        handle->SetAnchoredPosition(Vector2(0.0f));
    }
}

Vector2 Joystick::ScreenPointToAnchoredPosition(const Vector2& screenPosition) const {
    const RectTransform* background = m_background.get();
    if (!background) {
        return Vector2(0.0f);
    }
    const auto* parent = dynamic_cast<const RectTransform*>(background->parent());
    Vector2 local = screenPosition;
    // If the point cannot be projected, the present position is returned so that the caller moves
    // nothing. Without a rect parent the screen point itself is used as the local point.
    if (parent && !parent->ScreenPointToLocalPoint(screenPosition, local)) {
        return background->anchoredPosition();
    }
    return background->AnchoredPositionForParentPoint(local);
}
