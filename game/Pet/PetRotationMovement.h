#pragma once
// Moves the avatar's pets between their resting anchors and a ring round the avatar: above height 5 and off the
// ground they glide onto the ring, which turns slowly while the avatar rises; low again or grounded, they glide back.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <vector>

class ICharacterMotor;
class Transform;

class PetRotationMovement : public Component {
public:
    static constexpr float kRingHeight = 5.0f;
    static constexpr float kRisingSpeed = 0.1f;
    static constexpr float kGlideSeconds = 0.5f;

    // From the prefab; the three lists of pets and anchors hold one entry per equip slot.
    float m_rotationSpeed = 5.0f;  // degrees per second
    std::vector<Ref<Transform>> m_currentPets;
    std::vector<Ref<Transform>> m_idlePoints;
    std::vector<Ref<Transform>> m_rotatePoints;
    std::vector<Ref<Transform>> m_rotateControls;
    Ref<ICharacterMotor> m_motor;

    void Start() override;
    void Update() override;

    bool onRing() const { return m_updating; }

private:
    bool BelongsOnRing() const;
    // Each switch restarts the glide from wherever the pets are.
    void MovePetsTo(const std::vector<Ref<Transform>>& points);

    std::vector<Tween> m_positionMotionHandles;
    std::vector<Tween> m_rotationMotionHandles;
    bool m_updating = false;
};
