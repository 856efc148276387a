#pragma once
// The volume at the top of the slide: a player walking in asks for a slide.

#include "engine/core/Component.h"

class StartSlideTrigger : public Component {
public:
    void OnTriggerEnter(Collider* other) override;
};
