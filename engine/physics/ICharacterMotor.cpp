/*
 * Keeps a character's simulated pose and its transform in agreement, and supplies the parts of a
 * physics step that motors share. Each write to the transform is remembered, and comparing against
 * that memory is how a later step tells an outside move from the motor's own. Enabling adopts the
 * transform's pose before the motor joins the physics world; disabling takes it out.
 */
#include "engine/physics/ICharacterMotor.h"

#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

ICharacterMotor::ICharacterMotor() = default;
ICharacterMotor::~ICharacterMotor() = default;

Vector3 ICharacterMotor::CharacterUp() const { return m_transientRotation * Vec3::up; }

Vector3 ICharacterMotor::CharacterForward() const { return m_transientRotation * Vec3::forward; }

Vector3 ICharacterMotor::CharacterRight() const { return m_transientRotation * Vec3::right; }

Vector3 ICharacterMotor::CharacterTransformToCapsuleTop() {
    const CapsuleCollider& capsule = Capsule();
    return m_transientRotation * (capsule.center() + Vec3::up * (capsule.height() * 0.5f));
}

CapsuleCollider& ICharacterMotor::Capsule() {
    if (!m_capsule) {
        CapsuleCollider* found = GetComponent<CapsuleCollider>();
        m_capsule = found ? found : gameObject().AddComponent<CapsuleCollider>();
    }
    return *m_capsule;
}

ICharacterController* ICharacterMotor::CharacterController() const {
    return m_controllerTie.Holds() ? m_controller : nullptr;
}

void ICharacterMotor::SetCharacterController(ICharacterController* controller) {
    m_controller = controller;
    m_controllerTie = OwnerTie(dynamic_cast<const Object*>(controller));
}

Vector3 ICharacterMotor::GetDirectionTangentToSurface(const Vector3& direction, const Vector3& surfaceNormal) const {
    // For a surface facing up, this keeps direction's heading and tilts it into the surface. With
    // up (0, 1, 0), direction (0, 0, 1) and normal (0, 0.8, -0.6), the inner cross is (-1, 0, 0)
    // and the tangent (0, 0.6, 0.8), which is uphill.
    const Vector3 tangent = glm::cross(surfaceNormal, glm::cross(direction, CharacterUp()));
    return Vec3::Normalize(tangent);
}

void ICharacterMotor::ForceUnground(float time) { m_mustUngroundTime = time; }

void ICharacterMotor::SetPosition(const Vector3& position, bool /*bypassInterpolation*/) {
    TransientPosition = position;
    WritePose();
}

void ICharacterMotor::SetRotation(const Quaternion& rotation, bool /*bypassInterpolation*/) {
    m_transientRotation = Quat::Normalize(rotation);
    WritePose();
}

void ICharacterMotor::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation,
                                             bool bypassInterpolation) {
    SetPosition(position, bypassInterpolation);
    SetRotation(rotation, bypassInterpolation);
}

void ICharacterMotor::Awake() {
    TransientPosition = m_writtenPosition = transform().position();
    m_transientRotation = m_writtenRotation = transform().rotation();
    Capsule();
}

void ICharacterMotor::OnEnable() {
    AdoptExternalMoves();
    PhysicsWorld::Get().AddMotor(*this);
}

void ICharacterMotor::OnDisable() {
    if (PhysicsWorld* world = PhysicsWorld::Find()) {
        world->RemoveMotor(*this);
    }
}

void ICharacterMotor::AdoptExternalMoves() {
    // Reading a pose back through a parent chain rounds, so only a real move counts.
    constexpr float kTolerance = 1e-5f;
    // A direct write to TransientPosition wins: the transform's position is read only while the
    // two still match.
    if (TransientPosition == m_writtenPosition) {
        const Vector3 position = transform().position();
        if (Vec3::Distance(position, m_writtenPosition) > kTolerance) {
            TransientPosition = position;
        }
    }
    const Quaternion rotation = transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot is
    // the cosine of half the angle between the two, so turns below about half a degree are passed
    // over.
    if (std::abs(Quat::Dot(rotation, m_writtenRotation)) < 1.0f - kTolerance) {
        m_transientRotation = rotation;
    }
}

void ICharacterMotor::WritePose() {
    transform().SetPositionAndRotation(TransientPosition, m_transientRotation);
    m_writtenPosition = TransientPosition;
    m_writtenRotation = m_transientRotation;
}

bool ICharacterMotor::ConsumeUngroundTime(float deltaTime) {
    // A small slack so that 0.1 s is five 0.02 s steps despite float rounding.
    constexpr float kSlack = 1e-5f;
    if (m_mustUngroundTime <= kSlack) {
        m_mustUngroundTime = 0.0f;
        return false;
    }
    // A step that starts with time left is ungrounded in full: with 0.01 s left, a 0.02 s step
    // gets true here and the next call gets false.
    m_mustUngroundTime -= deltaTime;
    return true;
}

void ICharacterMotor::UpdateFromController(ICharacterController& controller, float deltaTime) {
    controller.PostGroundingUpdate(deltaTime);
    Quaternion rotation = m_transientRotation;
    controller.UpdateRotation(rotation, deltaTime);
    // Stored before UpdateVelocity runs, so the controller already sees the new rotation through
    // the motor.
    m_transientRotation = Quat::Normalize(rotation);
    Vector3 velocity = BaseVelocity;
    controller.UpdateVelocity(velocity, deltaTime);
    BaseVelocity = velocity;
}
