/*
 * Each LateUpdate turns the look aim, asks the framing body for a position behind the target, and
 * writes the pose to this object and the driven camera. Without a target nothing moves, and the
 * aim ignores input.
 */
#include "engine/camera/FollowCamera.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

FramingBody& FollowCamera::GetFramingBody() {
    if (!m_body) {
        FramingBody* body = gameObject().GetComponent<FramingBody>();
        m_body = body ? body : gameObject().AddComponent<FramingBody>();
    }
    return *m_body;
}

LookAim& FollowCamera::GetLookAim() {
    if (!m_aim) {
        LookAim* aim = gameObject().GetComponent<LookAim>();
        m_aim = aim ? aim : gameObject().AddComponent<LookAim>();
    }
    return *m_aim;
}

// A camera set through SetDrivenCamera comes before both the one on this object and the main
// camera.
Camera* FollowCamera::DrivenCamera() const {
    if (Camera* driven = m_driven.get()) {
        return driven;
    }
    if (Camera* own = gameObject().GetComponent<Camera>()) {
        return own;
    }
    return Camera::main();
}

void FollowCamera::Awake() {
    GetFramingBody();
    GetLookAim();
}

void FollowCamera::LateUpdate() { UpdatePose(Time::deltaTime()); }

void FollowCamera::UpdatePose(float deltaTime) {
    const Transform* target = m_follow.get();
    if (!target) {
        return;
    }
    FramingBody& body = GetFramingBody();
    LookAim& aim = GetLookAim();
    // The aim turns first because the position is measured along this frame's rotation.
    aim.UpdateAim(deltaTime);
    const Quaternion rotation = aim.AimRotation();
    Vector3 position = body.DesiredPosition(target->position(), rotation);
    // The first pose skips damping, so the camera does not glide in from wherever the object was
    // created.
    if (m_placed && body.Damping > 0.0f && deltaTime > 0.0f) {
        // Frame-rate independent: most of the gap closes within the damping time.
        const float keep = std::exp(-4.0f * deltaTime / body.Damping);
        position = position + (transform().position() - position) * keep;
    }
    m_placed = true;
    transform().SetPositionAndRotation(position, rotation);
    if (Camera* camera = DrivenCamera()) {
        camera->SetFieldOfView(FieldOfView);
        if (&camera->transform() != &transform()) {
            camera->transform().SetPositionAndRotation(position, rotation);
        }
    }
}
