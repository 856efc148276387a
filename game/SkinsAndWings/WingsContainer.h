#pragma once
// Holds the wings worn by a climber; the climb whose speed they raise is handed over by the mode's injector
// while the scene is created, and read only when wings are applied.

#include "engine/core/Component.h"
#include "game/States/ISpeedChanger.h"
#include "game/States/StateRef.h"

class WingsContainer : public Component {
public:
    StateRef<ISpeedChanger> m_stats;
    // The index, in the minigame's wing catalogue, of the wing item worn.
    int m_id = 0;
};
