#pragma once
// Turns drags on a screen-wide touch area into the camera rig's "Mouse X" and "Mouse Y" axes.

#include "engine/camera/CameraInput.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/EventHandlers.h"

#include <string_view>

class CameraTouchController : public Component, public IDragHandler, public IBeginDragHandler, public IEndDragHandler {
public:
    void OnDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    // The camera rig's axis reader while this controller is installed.
    float GetAxisCustom(std::string_view axisName) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    float m_sensitivity = 1.0f;

    bool isDragging() const { return m_isDragging; }

private:
    Vector2 m_delta{0.0f};
    Vector2 m_trueDelta{0.0f};
    bool m_isDragging = false;
    CameraInput::Token m_hook = 0;
};
