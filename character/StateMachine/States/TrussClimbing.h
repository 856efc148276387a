#pragma once
// Climbing a truss: up or down by pushing toward or away from it, over to neighbouring trusses, off at either end.

#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "character/StateMachine/States/LadderState.h"
#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"

#include <string>

class TrussClimbing : public BaseMovementKuboState {
public:
    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;

    // The climb-to-walk predicate; moves to a neighbouring truss as a side effect.
    bool CheckExit();

    BoxCollider* CurrentTruss() const { return m_currentTruss.get(); }
    void SetCurrentTruss(BoxCollider* truss) { m_currentTruss = truss; }

    LadderState ladderState() const { return m_ladderState; }
    float prevY() const { return m_prevY; }
    float debugCos() const { return m_debugCos; }

    float m_climbSpeed = 0.0f;
    float m_verticalAcceleration = 0.0f;
    std::string VerticalSpeedParameter = "VerticalSpeed";
    std::string IsClimbingParameter = "IsClimbing";

private:
    // From just above the feet and just above the capsule top, along the facing, a little past the capsule.
    struct ClimbRays {
        Ray feet;
        Ray head;
        float length;
    };

    Vector3 CharacterPosition() const;
    ClimbRays MakeClimbRays(ICharacterMotor& motor) const;
    // The feet ray, then the head ray; against the current truss or against the whole truss layer.
    bool RaycastCurrentTruss() const;
    Collider* RaycastTrussLayer() const;
    void RecordExit();
    void PlaceOnTrussTop();

    Vector3 _moveInputVector{0.0f};
    LadderState m_ladderState = LadderState::CLIMBING;
    float m_prevY = 0.0f;
    float m_debugCos = 0.0f;
    bool _jumpRequested = false;
    Ref<BoxCollider> m_currentTruss;
};
