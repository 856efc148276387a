/*
 * Feeds touch drags to the camera rig through the app-wide axis hook. Drag events write a pending
 * delta, and Update publishes it as the value the axes return until the next Update.
 */
#include "character/UI/CameraTouchController.h"

#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

void CameraTouchController::Awake() {
    // The last controller created owns the app-wide slot; the owner link keeps a destroyed one from being called.
    m_hook = CameraInput::Install([this](std::string_view axisName) { return GetAxisCustom(axisName); }, this);
}

void CameraTouchController::OnDestroy() { CameraInput::Uninstall(m_hook); }

void CameraTouchController::Update() {
    if (m_isDragging) {
        m_trueDelta = m_delta;
        // Clearing the pending delta makes a finger that is held still read as zero on the next
        // update, instead of repeating its last movement.
        m_delta = Vec2::zero;
    }
}

void CameraTouchController::OnBeginDrag(PointerEventData& /*eventData*/) { m_isDragging = true; }

void CameraTouchController::OnDrag(PointerEventData& eventData) { m_delta = eventData.delta * m_sensitivity; }

void CameraTouchController::OnEndDrag(PointerEventData& /*eventData*/) {
    m_isDragging = false;
    m_trueDelta = Vec2::zero;
}

float CameraTouchController::GetAxisCustom(std::string_view axisName) const {
    if (axisName == "Mouse X") {
        return m_trueDelta.x;
    }
    if (axisName == "Mouse Y") {
        return m_trueDelta.y;
    }
    // Other axes pass through to the normal input, so installing this hook doesn't silence them.
    return Input::GetAxis(axisName);
}
