/*
 * Each frame compares where the pets belong with where they were last sent, and starts a new glide
 * only when the two differ. A move reparents the pet to its new anchor and lets two tweens bring
 * its local position and rotation to zero. Start has to size the tween lists before a pet can be
 * moved.
 */
#include "game/Pet/PetRotationMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

void PetRotationMovement::Start() {
    // MovePetsTo stops at the shortest list, so while these are empty it moves nothing.
    m_positionMotionHandles.assign(m_currentPets.size(), Tween{});
    m_rotationMotionHandles.assign(m_currentPets.size(), Tween{});
    MovePetsTo(m_idlePoints);
}

void PetRotationMovement::Update() {
    const bool onRing = BelongsOnRing();
    if (onRing != m_updating) {
        m_updating = onRing;
        MovePetsTo(onRing ? m_rotatePoints : m_idlePoints);
    }
    // A falling or hovering avatar leaves the ring still. At 5 degrees per second, a frame of 0.02
    // s turns it by 0.1 degree.
    if (m_updating && m_motor && m_motor->Velocity().y >= kRisingSpeed) {
        const float degrees = m_rotationSpeed * Time::deltaTime();
        for (const Ref<Transform>& pivot : m_rotateControls) {
            if (pivot) {
                pivot->Rotate(Vector3(0.0f, degrees, 0.0f));
            }
        }
    }
}

bool PetRotationMovement::BelongsOnRing() const {
    // Without a motor there is no telling whether the avatar is airborne, so the pets stay at rest.
    return m_motor && transform().position().y > kRingHeight && !m_motor->GroundingStatus.FoundAnyGround;
}

void PetRotationMovement::MovePetsTo(const std::vector<Ref<Transform>>& points) {
    const size_t count = std::min({points.size(), m_currentPets.size(), m_positionMotionHandles.size()});
    for (size_t i = 0; i < count; ++i) {
        m_positionMotionHandles[i].Kill();
        m_rotationMotionHandles[i].Kill();
        Transform* pet = m_currentPets[i].get();
        Transform* anchor = points[i].get();
        if (!pet || !anchor) {
            continue;
        }
        // Keeps the world pose, so the pet doesn't jump; local zero is then the anchor itself.
        pet->SetParent(anchor, true);
        m_positionMotionHandles[i] =
            Tweens::LocalMove(*pet, Vector3(0.0f), kGlideSeconds).SetEase(Ease::OutQuad).SetLink(pet->gameObject());
        m_rotationMotionHandles[i] =
            Tweens::LocalRotate(*pet, Vector3(0.0f), kGlideSeconds).SetEase(Ease::OutQuad).SetLink(pet->gameObject());
    }
}
