#pragma once
// The auto-climb button of a minigame scene. Its states are handed over by the mode's injector while the scene is
// created; the button reads them no earlier than before its first frame.

#include "engine/core/Component.h"
#include "game/States/IAutoClimb.h"
#include "game/States/IStateChangeEvents.h"
#include "game/States/StateRef.h"

class AutoClimbButton : public Component {
public:
    StateRef<IAutoClimb> m_autoState;
    StateRef<IStateChangeEvents> m_state;
};
