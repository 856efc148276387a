/*
 * Moves the follow camera between two distances as the truss climb starts and ends. Despite the
 * names, the value changed is the framing body's CameraDistance, not a lens angle.
 */
#include "game/Camera/CamFOVSwapper.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/FramingBody.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/States/SimpleTrussClimb.h"

void CamFOVSwapper::Configure(SimpleTrussClimb* climbState, FollowCamera* cam, float newFOV) {
    m_climbState = climbState;
    m_cam = cam;
    m_newFOV = newFOV;
}

void CamFOVSwapper::Awake() {
    FollowCamera* cam = m_cam.get();
    SimpleTrussClimb* climb = m_climbState.get();
    if (cam == nullptr || climb == nullptr) {
        Debug::LogError("CamFOVSwapper: the follow camera or the climb state is not set");
        return;
    }
    m_frame = &cam->GetFramingBody();
    // Read once, before any tween runs, so a climb interrupted halfway cannot shift the distance
    // to return to.
    m_ogFOV = m_frame->CameraDistance;
    climb->OnStateChanged().AddListener(*this, [this](bool isClimbing) { SetCamFOV(isClimbing); });
}

void CamFOVSwapper::SetCamFOV(bool isClimbing) {
    FollowCamera* cam = m_cam.get();
    if (cam == nullptr || !m_frame) {
        return;
    }
    const float target = isClimbing ? m_newFOV : m_ogFOV;
    // Two live tweens would both write CameraDistance. With distances 6 and 10, a climb ending at
    // 8 drops the outward tween and goes from 8 to 6 over the full kTweenSeconds.
    if (m_handle.IsActive()) {
        m_handle.Kill();
    }
    // The callbacks hold their own reference to the body rather than this component.
    Ref<FramingBody> frame = m_frame;
    m_handle = Tween::To<float>([frame] { return frame ? frame->CameraDistance : 0.0f; },
                                [frame](float distance) {
                                    if (FramingBody* body = frame.get()) {
                                        body->CameraDistance = distance;
                                    }
                                },
                                target, kTweenSeconds)
                   .SetLink(cam->gameObject());
}
