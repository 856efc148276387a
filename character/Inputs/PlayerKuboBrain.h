#pragma once
// The player's brain: keyboard axes and the on-screen joystick for moving, space or the jump button for jumping.

#include "character/Inputs/KuboBrain.h"
#include "engine/core/Ref.h"

class TarvoJoystick;

class PlayerKuboBrain : public KuboBrain {
public:
    static constexpr const char* HorizontalInput = "Horizontal";
    static constexpr const char* VerticalInput = "Vertical";

    void OnGetInput() override;
    // Bound to the click of the on-screen jump button.
    void GetInputMobile();

    void SetJoystick(TarvoJoystick* joystick);

private:
    Ref<TarvoJoystick> m_joystick;
};
