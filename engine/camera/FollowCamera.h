#pragma once
// A virtual camera that follows a target through its framing body and look aim, and moves the
// real camera there each LateUpdate.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Camera;
class FramingBody;
class LookAim;
class Transform;

class FollowCamera : public Component {
public:
    Transform* Follow() const { return m_follow.get(); }
    void SetFollow(Transform* target) { m_follow = target; }
    // Vertical field of view in degrees, passed to the driven camera.
    float FieldOfView = 60.0f;

    // The stages on this object; added when missing.
    FramingBody& GetFramingBody();
    LookAim& GetLookAim();

    // The camera it moves: one on this object, else the main camera.
    Camera* DrivenCamera() const;
    void SetDrivenCamera(Camera* camera) { m_driven = camera; }

    // After every other LateUpdate, so the target has finished moving for the frame.
    int ExecutionOrder() const override { return 10000; }
    void Awake() override;
    void LateUpdate() override;
    // Runs this frame's framing at once (for scene set-up and tests).
    void UpdatePose(float deltaTime);

private:
    Ref<Transform> m_follow;
    Ref<Camera> m_driven;
    Ref<FramingBody> m_body;
    Ref<LookAim> m_aim;
    bool m_placed = false;
};
