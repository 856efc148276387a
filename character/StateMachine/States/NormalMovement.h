/*
 * Holds the tuning values and jump state behind walking, air steering and jumping. UpdateInput
 * fills the private input vectors and the jump request, and the motor's callbacks consume them in
 * later physics steps. The public values are read afresh in each step, so a change takes effect at
 * the next one.
 */
#pragma once
// Walking and running on the ground, steering in the air and jumping.

#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "character/StateMachine/States/OrientationMethod.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"

#include <limits>
#include <string>

class NormalMovement : public BaseMovementKuboState {
public:
    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;

    // Added once, at the end of the next velocity update.
    void AddVelocity(const Vector3& velocity);
    void UpdateInput();

    float MaxStableMoveSpeed = 10.0f;
    // Higher values close the gap to the target velocity faster: 15 closes about 26 percent of it
    // in a 0.02 second step.
    float StableMovementSharpness = 15.0f;
    // Zero or less turns off turning toward the look direction.
    float OrientationSharpness = 10.0f;
    ::OrientationMethod OrientationMethod = ::OrientationMethod::TowardsCamera;
    // Limits what steering can reach, not speed gained from jumps or AddVelocity.
    float MaxAirMoveSpeed = 15.0f;
    float AirAccelerationSpeed = 15.0f;
    float Drag = 0.1f;
    bool AllowJumpingWhenSliding = false;
    float JumpUpSpeed = 10.0f;
    float JumpScalableForwardSpeed = 10.0f;
    // How long, in seconds, a press made too early waits for jumpable ground.
    float JumpPreGroundingGraceTime = 0.0f;
    // How long, in seconds, a jump is still granted after jumpable ground is lost.
    float JumpPostGroundingGraceTime = 0.0f;
    float BonusOrientationSharpness = 10.0f;
    Vector3 Gravity{0.0f, -30.0f, 0.0f};
    std::string PlanarSpeedParameter = "PlanarSpeed";
    std::string VerticalSpeedParameter = "VerticalSpeed";
    std::string IsGroundedParameter = "Grounded";

    // Raised inside the physics step, after the motor was told to unground and before the jump velocity.
    Event<> OnJumpPerformed;

    const Vector3& moveInputVector() const { return _moveInputVector; }
    const Vector3& lookInputVector() const { return _lookInputVector; }
    bool jumpRequested() const { return _jumpRequested; }

private:
    bool OnJumpableGround() const;
    void UpdateStableVelocity(Vector3& velocity, float deltaTime) const;
    void UpdateAirVelocity(Vector3& velocity, float deltaTime) const;
    void UpdateJump(Vector3& velocity, float deltaTime);

    Vector3 _moveInputVector{0.0f};
    Vector3 _lookInputVector{0.0f};
    bool _jumpRequested = false;
    // Set by a jump and cleared on jumpable ground in a later step; while set, further requests
    // wait or expire.
    bool _jumpConsumed = false;
    bool _jumpedThisFrame = false;
    // Starts at infinity so that no press counts as recent before the first one.
    float _timeSinceJumpRequested = std::numeric_limits<float>::infinity();
    float _timeSinceLastAbleToJump = 0.0f;
    Vector3 _internalVelocityAdd{0.0f};
};
