#include "engine/physics/KinematicCharacterMotor.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>

KinematicCharacterMotor::KinematicCharacterMotor() = default;
KinematicCharacterMotor::~KinematicCharacterMotor() = default;

void KinematicCharacterMotor::SetCapsuleDimensions(float radius, float height, float yOffset) {
    CapsuleCollider& capsule = Capsule();
    capsule.SetRadius(radius);
    capsule.SetHeight(height);
    capsule.SetCenter(Vector3(0.0f, yOffset, 0.0f));
}

void KinematicCharacterMotor::Simulate(float deltaTime) {
    AdoptExternalMoves();
    ICharacterController* controller = CharacterController();
    if (controller) {
        controller->BeforeCharacterUpdate(deltaTime);
        controller->PostGroundingUpdate(deltaTime);
        Quaternion rotation = m_transientRotation;
        controller->UpdateRotation(rotation, deltaTime);
        m_transientRotation = Quat::Normalize(rotation);
        Vector3 velocity = BaseVelocity;
        controller->UpdateVelocity(velocity, deltaTime);
        BaseVelocity = velocity;
    }
    TransientPosition += BaseVelocity * deltaTime;
    if (controller) {
        controller->AfterCharacterUpdate(deltaTime);
    }
    WritePose();
}
