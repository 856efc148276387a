#pragma once
// The jump sound of a walking jump, and the footstep loop while the player walks on stable ground.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class ICharacterMotor;
class NormalMovement;

class FootstepSoundsAddon : public Component {
public:
    // Planar speed squared above which the player counts as walking.
    static constexpr float kWalkingSqrSpeed = 0.001f;

    // From the scene.
    Ref<ICharacterMotor> m_motor;
    Ref<NormalMovement> m_movement;

    // The footstep state last sent to the audio manager.
    bool m_currentState = false;

    void Awake() override;
    void Update() override { CheckState(); }

    // Sends the footstep loop's state only when it changes.
    void CheckState();
};
