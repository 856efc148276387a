#pragma once
// Holds the wings worn by a climber: the renderer and mesh slot that show them, and the climb whose speed they
// raise, handed over by the mode's injector (or the bot) while the scene is created.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/States/ISpeedChanger.h"
#include "game/States/StateRef.h"

class MeshFilter;
class MeshRenderer;

class WingsContainer : public Component {
public:
    // From the scene.
    Ref<MeshRenderer> m_wingsRenderer;
    Ref<MeshFilter> m_filter;
    StateRef<ISpeedChanger> m_stats;
    // The index, in the minigame's wing catalogue, of the wing item worn.
    int m_id = 0;
};
