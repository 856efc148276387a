#pragma once
// The trails on the player's body: they draw while the player falls and stop when the fall reports ground.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class ClimbFall;
class TrailRenderer;

class BodyTrailAddon : public Component {
public:
    // Filled when the character is authored, by Setup.
    std::vector<Ref<TrailRenderer>> m_trailRenderers;
    Ref<ClimbFall> m_climbFallScript;

    // Authoring aid: takes every trail on the object and below it, and the first fall state there.
    void Setup();

    void Awake() override;
    void SetTrails(bool state);
};
