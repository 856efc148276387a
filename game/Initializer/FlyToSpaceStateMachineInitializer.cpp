/*
 * Builds the flight cycle of walk, run, jump, fall, stand and walk again as transitions on the
 * state controller. Touches arrive through BoosterTouched, which arms one flag shared by the
 * walk-to-run and run-to-jump tests. Each of those tests uses the flag up, so a full flight takes
 * two accepted touches. The later steps depend on vertical speed, the fall's ground hit and the
 * stand's CanMove.
 */
#include "game/Initializer/FlyToSpaceStateMachineInitializer.h"

#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/core/Debug.h"
#include "engine/core/WhileAlive.h"
#include "game/States/ClimbFall.h"
#include "game/States/SpaceJump.h"
#include "game/States/SpaceRun.h"
#include "game/States/SpaceStand.h"
#include "utilities/DebugLogger.h"

void FlyToSpaceStateMachineInitializer::Configure(KuboStateController* controller, NormalMovement* normalMovement,
                                                  ClimbFall* climbFall, SpaceJump* spaceJump, SpaceRun* spaceRun,
                                                  SpaceStand* spaceStand) {
    StateController = controller;
    m_normalMovement = normalMovement;
    m_climbFall = climbFall;
    m_spaceJump = spaceJump;
    m_spaceRun = spaceRun;
    m_spaceStand = spaceStand;
}

void FlyToSpaceStateMachineInitializer::Awake() {
    KuboStateController* controller = StateController.get();
    NormalMovement* normal = m_normalMovement.get();
    ClimbFall* fall = m_climbFall.get();
    SpaceJump* jump = m_spaceJump.get();
    SpaceRun* run = m_spaceRun.get();
    SpaceStand* stand = m_spaceStand.get();
    // All references are checked before the first transition is added, so an incomplete set-up
    // leaves no half-built graph.
    if (!controller || !normal || !fall || !jump || !run || !stand) {
        Debug::LogError("FlyToSpaceStateMachineInitializer: the controller or one of its states is not set");
        return;
    }
    m_blackboard = controller->sharedBlackboard();

    controller->AddTransition(normal, run, WhileAlive(*this, [this] { return CanSpaceJump(); }));
    controller->AddTransition(run, jump, WhileAlive(*this, [this] { return CanSpaceJump(); }));
    controller->AddTransition(jump, fall, WhileAlive(*this, [this] { return LaunchEnds(); }));
    controller->AddTransition(fall, stand, WhileAlive(*this, [this] { return FallLanded(); }));
    // This test holds the stand itself and makes no use of the builder, so the character can walk
    // again even once the builder is gone.
    Ref<SpaceStand> standRef = stand;
    controller->AddTransition(stand, normal, [standRef] {
        const SpaceStand* state = standRef.get();
        return state != nullptr && state->CanMove;
    });
}

bool FlyToSpaceStateMachineInitializer::TakesBooster() const {
    const KuboStateController* controller = StateController.get();
    if (controller == nullptr) {
        return false;
    }
    const BaseMovementKuboState* current = controller->currentState();
    // The null test comes first because a missing current state would otherwise compare equal to
    // an empty state reference.
    return current != nullptr && (current == m_normalMovement.get() || current == m_spaceRun.get());
}

void FlyToSpaceStateMachineInitializer::BoosterTouched(const Vector3& forward) {
    if (!TakesBooster()) {
        return;
    }
    // A second touch before the flag is used arms nothing more, but it does replace the heading.
    m_canSpaceJump = true;
    SetDirection(forward);
}

void FlyToSpaceStateMachineInitializer::SetDirection(const Vector3& forward) {
    if (SpaceRun* run = m_spaceRun.get()) {
        run->SetRunDirection(forward);
    }
}

// Asking clears the flag, so a call from outside the transition tests would swallow a touch;
// canSpaceJump only looks.
bool FlyToSpaceStateMachineInitializer::CanSpaceJump() {
    const bool armed = m_canSpaceJump;
    if (armed) {
        DebugLogger::Log("space jump!");
        m_canSpaceJump = false;
    }
    return armed;
}

bool FlyToSpaceStateMachineInitializer::LaunchEnds() const {
    const ICharacterMotor* motor = m_blackboard ? m_blackboard->Motor.get() : nullptr;
    // With the default threshold of -10 the limit is -11: a vertical speed of -10.5 keeps the
    // jump, -11.2 starts the fall.
    return motor != nullptr && motor->Velocity().y < m_fallSpeedThreshold - 1.0f;
}

bool FlyToSpaceStateMachineInitializer::FallLanded() {
    const ClimbFall* fall = m_climbFall.get();
    if (fall == nullptr || !fall->HitGround) {
        return false;
    }
    // Raised from inside the test, so calling this again while HitGround still holds would raise
    // the event a second time.
    OnGroundHitEvent.Invoke();
    return true;
}
