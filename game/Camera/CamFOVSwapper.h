#pragma once
// Pulls the follow camera to another distance while the avatar climbs a truss, and back when the climb ends.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class FollowCamera;
class FramingBody;
class SimpleTrussClimb;

class CamFOVSwapper : public Component {
public:
    static constexpr float kTweenSeconds = 1.0f;

    // Scene set-up, before Awake.
    void Configure(SimpleTrussClimb* climbState, FollowCamera* cam, float newFOV);

    // Takes the camera's distance as the one to come back to and listens to the climb.
    void Awake() override;

    // Tweens the distance from where it is now to the climbing or the normal one, replacing a running tween.
    void SetCamFOV(bool isClimbing);

    float m_newFOV = 0.0f;

    float originalDistance() const { return m_ogFOV; }

private:
    Ref<SimpleTrussClimb> m_climbState;
    Ref<FollowCamera> m_cam;
    Ref<FramingBody> m_frame;
    float m_ogFOV = 0.0f;
    Tween m_handle;
};
