#pragma once
// A booster volume on the runway: the player touching it is sent running along its heading, or launched.

#include "engine/core/Component.h"

class SpaceBoosterSetter : public Component {
public:
    void OnTriggerEnter(Collider* other) override;
};
