#pragma once
// The hatch popup's 3D preview: asks its camera for a picture every frame while the popup is open, and none
// while it is closed.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Camera;
class GameObject;

class HatchPreviewCamera : public Component {
public:
    // From the prefab.
    Ref<Camera> m_camera;
    Ref<GameObject> m_popup;

    void LateUpdate() override;
};
