/*
 * Links walking, climbing and sliding, and gives the climb and slide states their directions and
 * end points from the scene's markers. The public flags StartClimb and StartSlide are requests,
 * each used up by its matching check. A check that passes also moves the character to where the
 * new state begins, so the checks belong in transition tests only.
 */
#include "game/Initializer/SlideStateMachineInitializer.h"

#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileAlive.h"
#include "game/Slide/SlideData.h"
#include "game/States/SlideClimb.h"
#include "game/States/SlideDown.h"

namespace {
// The slider is put this far above the slide's centre line.
constexpr float kSlideLift = 0.2f;
}  // namespace

void SlideStateMachineInitializer::Configure(KuboStateController* controller, NormalMovement* normalMovement,
                                             SlideClimb* slideClimb, SlideDown* slideDown, Transform* startClimb,
                                             SlideData* slideData) {
    StateController = controller;
    m_normalMovement = normalMovement;
    m_slideClimb = slideClimb;
    m_slideDown = slideDown;
    m_startClimb = startClimb;
    m_slideData = slideData;
}

void SlideStateMachineInitializer::Awake() {
    KuboStateController* controller = StateController.get();
    NormalMovement* normal = m_normalMovement.get();
    SlideClimb* climb = m_slideClimb.get();
    SlideDown* slide = m_slideDown.get();
    const SlideData* data = m_slideData.get();
    // The climb's start point is not required here: without it a climb begins wherever the
    // character stands.
    if (!controller || !normal || !climb || !slide || !data) {
        Debug::LogError("SlideStateMachineInitializer: the controller, a state or the slide markers are not set");
        return;
    }
    m_blackboard = controller->sharedBlackboard();

    // The directions, the arrival point and the top height are read once, so markers moved later
    // do not update them.
    m_dir = data->GetClimbDirection();
    m_slideDir = data->GetSlideDirection();
    climb->m_climbDir = m_dir;
    slide->m_slideDir = m_slideDir;
    slide->m_arrivePos = SlideData::PositionOf(data->m_slideLandPoint);
    climb->m_topPos = SlideData::PositionOf(data->m_climbEnd).y;

    controller->AddTransition(normal, climb, WhileAlive(*this, [this] { return StartClimbCheck(); }));
    controller->AddTransition(climb, normal, WhileAlive(*this, [this] { return FinishClimb(); }));
    controller->AddTransition(climb, slide, WhileAlive(*this, [this] { return StartFallCheck(); }));
    // The same check serves walking and climbing; whichever test passes first clears the request,
    // so one request gives one slide.
    controller->AddTransition(normal, slide, WhileAlive(*this, [this] { return StartFallCheck(); }));
    // Bound to the slide itself rather than to this builder: a slide must be able to end once the builder is gone.
    Ref<SlideDown> slideRef = slide;
    controller->AddTransition(slide, normal, [slideRef] {
        SlideDown* state = slideRef.get();
        // A slide state that is gone counts as finished, so the character is let back to walking.
        return state == nullptr || state->IsDoneSliding();
    });
}

// Null until Awake has stored the blackboard, which makes both start checks answer false.
ICharacterMotor* SlideStateMachineInitializer::Motor() const {
    return m_blackboard ? m_blackboard->Motor.get() : nullptr;
}

bool SlideStateMachineInitializer::StartClimbCheck() {
    ICharacterMotor* motor = Motor();
    // A request made while there is no motor stays pending, since the flag is cleared only when
    // the check is about to answer true.
    if (!StartClimb || motor == nullptr) {
        return false;
    }
    StartClimb = false;
    if (const Transform* start = m_startClimb.get()) {
        motor->TransientPosition = start->position();
    }
    return true;
}

bool SlideStateMachineInitializer::StartFallCheck() {
    ICharacterMotor* motor = Motor();
    const SlideData* data = m_slideData.get();
    // As with the climb, nothing is consumed until both the motor and the slide data are there.
    if (!StartSlide || motor == nullptr || data == nullptr) {
        return false;
    }
    StartSlide = false;
    // The nearest point is measured from where the character is now: if that point lies at height
    // 3.0, the character is put at 3.2.
    motor->SetPosition(data->GetClosestPointOnSlide(motor->TransientPosition) + Vec3::up * kSlideLift, true);
    return true;
}

// A missing climb state answers false here, while the slide's exit test answers true in the same
// case.
bool SlideStateMachineInitializer::FinishClimb() {
    SlideClimb* climb = m_slideClimb.get();
    return climb != nullptr && climb->IsAtTop();
}
