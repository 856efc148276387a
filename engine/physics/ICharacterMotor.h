#pragma once
// A character's capsule motor as the movement states see it: the real swept motor
// (KinematicCharacterMotor) or a scripted one for tests (ScriptedCharacterMotor).
//
// The motor owns the character's pose: its physics step moves TransientPosition and writes the
// object's transform. Writing TransientPosition directly moves the character at the next step
// without any sweep. Moving the transform directly (not through the motor) is also picked up
// at the next step. There is no interpolation: the transform shows the latest step's pose.
// While disabled the motor does not simulate.

#include "engine/core/Component.h"
#include "engine/core/OwnerTie.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/GroundingReport.h"
#include "engine/physics/ICharacterController.h"

#include <memory>

class CapsuleCollider;

class ICharacterMotor : public Component {
public:
    ICharacterMotor();
    ~ICharacterMotor() override;

    // Result of the latest ground probe.
    GroundingReport GroundingStatus;
    // The velocity the motor applies each step; collisions change it.
    Vector3 BaseVelocity{0.0f};
    // The simulated position (the bottom of the capsule's space, i.e. the object's position).
    Vector3 TransientPosition{0.0f};

    // Base velocity plus that of whatever carries the character (nothing does yet).
    Vector3 Velocity() const { return BaseVelocity; }
    Quaternion TransientRotation() const { return m_transientRotation; }
    Vector3 CharacterUp() const;
    Vector3 CharacterForward() const;
    Vector3 CharacterRight() const;
    // World-space offset from the character's position to the top of its capsule.
    Vector3 CharacterTransformToCapsuleTop();
    // The character's capsule, on the motor's object (added when the object has none).
    CapsuleCollider& Capsule();

    // The receiver of the step's callbacks; it may be null. A destroyed component reads as null.
    ICharacterController* CharacterController() const;
    void SetCharacterController(ICharacterController* controller);

    // The unit vector cross(surfaceNormal, cross(direction, CharacterUp)); zero when that is
    // shorter than 0.00001.
    Vector3 GetDirectionTangentToSurface(const Vector3& direction, const Vector3& surfaceNormal) const;

    // Whether the motor probes for ground and snaps to it. Off: the status reads "no ground".
    bool groundSolving() const { return m_groundSolving; }
    void SetGroundSolving(bool solve) { m_groundSolving = solve; }
    // For time seconds the motor neither probes nor snaps, so the character can leave the ground.
    virtual void ForceUnground(float time = 0.1f);
    float mustUngroundTime() const { return m_mustUngroundTime; }
    // Whether the step reports overlaps through OnDiscreteCollisionDetected.
    bool discreteCollisionEvents() const { return m_discreteCollisionEvents; }
    void SetDiscreteCollisionEvents(bool on) { m_discreteCollisionEvents = on; }

    // Teleports: take effect at once (TransientPosition and the transform), without sweeping.
    // There is no interpolation, so bypassInterpolation changes nothing.
    virtual void SetPosition(const Vector3& position, bool bypassInterpolation = true);
    virtual void SetRotation(const Quaternion& rotation, bool bypassInterpolation = true);
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation, bool bypassInterpolation = true);

    // One physics step; the physics world calls it for each enabled motor in creation order.
    virtual void Simulate(float deltaTime) = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Takes a pose written to the transform (or to TransientPosition) since the last step.
    void AdoptExternalMoves();
    // Writes the simulated pose to the transform and remembers it.
    void WritePose();
    // Counts the forced-unground time down; true while the ground must be left alone.
    bool ConsumeUngroundTime(float deltaTime);
    // The middle of every step, after grounding: PostGroundingUpdate, then the controller's
    // rotation and velocity become the motor's.
    void UpdateFromController(ICharacterController& controller, float deltaTime);

    Quaternion m_transientRotation{1.0f, 0.0f, 0.0f, 0.0f};

private:
    ICharacterController* m_controller = nullptr;
    OwnerTie m_controllerTie;  // tied when the controller is an engine object
    Ref<CapsuleCollider> m_capsule;
    Vector3 m_writtenPosition{0.0f};
    Quaternion m_writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
    float m_mustUngroundTime = 0.0f;
    bool m_groundSolving = true;
    bool m_discreteCollisionEvents = false;
};
