#pragma once
// The trails on the player's body: they draw while the player slides.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class SlideDown;
class TrailRenderer;

class SlideBodyTrailAddon : public Component {
public:
    // Filled when the character is authored, by Setup.
    std::vector<Ref<TrailRenderer>> m_trailRenderers;
    Ref<SlideDown> m_slideDown;

    // Authoring aid: takes every trail on the object and below it, and the first slide state there.
    void Setup();

    void Awake() override;
    void SetTrails(bool state);
};
