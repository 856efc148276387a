#pragma once
// The first-egg tutorial's anchor in a minigame scene; the state whose end it waits for is handed over by the
// mode's injector while the scene is created, and read no earlier than before its first frame.

#include "engine/core/Component.h"
#include "game/States/IStateChangeEvents.h"
#include "game/States/StateRef.h"

class EggTutorialObject : public Component {
public:
    StateRef<IStateChangeEvents> m_state;
};
