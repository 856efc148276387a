#pragma once
// The on-screen slide button: shown only while the player climbs the slope; a press asks for a slide.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SlideClimb;
class SlideStateMachineInitializer;

class SlideButton : public Component {
public:
    // Scene set-up, before Awake.
    void Configure(SlideClimb* climbState, SlideStateMachineInitializer* slideInit);

    // Listens to the climb and to the button found on this object or below it, then hides itself.
    void Awake() override;

    // Listener of the climb's enter (true) and exit (false).
    void SetButton(bool state);
    // Listener of the button's click.
    void SetSlide();

private:
    Ref<SlideClimb> m_climbState;
    Ref<SlideStateMachineInitializer> m_slideInit;
};
