/*
 * Merges keyboard and joystick into the shared input holder after the base class has refreshed the
 * heading. A jump from Space or GetInputMobile stays pending across frames.
 */
#include "character/Inputs/PlayerKuboBrain.h"

#include "character/UI/TarvoJoystick.h"
#include "engine/input/Input.h"

void PlayerKuboBrain::SetJoystick(TarvoJoystick* joystick) { m_joystick = joystick; }

void PlayerKuboBrain::GetInputMobile() { m_inputHolder->JumpDown = true; }

void PlayerKuboBrain::OnGetInput() {
    KuboBrain::OnGetInput();
    KuboInputHolder& input = *m_inputHolder;
    // A pending request is never cleared here: the state that acts on it does that.
    input.JumpDown = input.JumpDown || Input::GetKeyDown(KeyCode::Space);

    float horizontal = Input::GetAxisRaw(HorizontalInput);
    float vertical = Input::GetAxisRaw(VerticalInput);
    if (const TarvoJoystick* joystick = m_joystick.get()) {
        horizontal += joystick->Horizontal();
        vertical += joystick->Vertical();
    }
    // Both sources add up, so the sum is limited: right on each gives 2 and is cut to 1, and a
    // diagonal (1, 0, 1) becomes about (0.71, 0, 0.71).
    input.moveInputVector = Vec3::ClampMagnitude(Vector3(horizontal, 0.0f, vertical), 1.0f);
}
