#pragma once
// The slide graph: walk, slope climb and slide, linked by one-shot climb and slide requests.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

#include <memory>

class ICharacterMotor;
class KuboStateBlackboard;
class KuboStateController;
class NormalMovement;
class SlideClimb;
class SlideData;
class SlideDown;
class Transform;

class SlideStateMachineInitializer : public Component {
public:
    // Scene set-up, before Awake.
    void Configure(KuboStateController* controller, NormalMovement* normalMovement, SlideClimb* slideClimb,
                   SlideDown* slideDown, Transform* startClimb, SlideData* slideData);

    // Hands the markers' geometry to the states and adds the transitions.
    void Awake() override;

    // Walk to climb: puts the character at the climb's start point.
    bool StartClimbCheck();
    // Walk or climb to slide: puts the character 0.2 above the nearest point of the slide's centre line.
    bool StartFallCheck();
    // Climb to walk: the climb's exit test, which steps the character off the slope.
    bool FinishClimb();

    // One-shot requests, served by the next transition test of a state that takes them
    // (a climb only from walking, a slide from walking or climbing).
    bool StartClimb = false;
    bool StartSlide = false;

    const Vector3& climbDirection() const { return m_dir; }
    const Vector3& slideDirection() const { return m_slideDir; }

private:
    ICharacterMotor* Motor() const;

    Ref<KuboStateController> StateController;
    Ref<NormalMovement> m_normalMovement;
    Ref<SlideClimb> m_slideClimb;
    Ref<SlideDown> m_slideDown;
    Ref<Transform> m_startClimb;
    Ref<SlideData> m_slideData;
    std::shared_ptr<KuboStateBlackboard> m_blackboard;
    Vector3 m_dir{0.0f};
    Vector3 m_slideDir{0.0f};
};
