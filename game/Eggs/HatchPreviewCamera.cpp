/*
 * Calls Render by hand from LateUpdate, and skips the frame when either reference is empty or the
 * popup is inactive.
 */
#include "game/Eggs/HatchPreviewCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"

void HatchPreviewCamera::LateUpdate() {
    Camera* camera = m_camera.get();
    const GameObject* popup = m_popup.get();
    if (camera && popup && popup->activeInHierarchy()) {
        camera->Render();
    }
}
