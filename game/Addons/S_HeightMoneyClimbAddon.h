#pragma once
// Turns the player's height on the slope into the coin wallet's potential amount while the slope climb runs.

#include "game/Addons/HeightMoneyAddon.h"
#include "game/States/SlideClimb.h"

class S_HeightMoneyClimbAddon : public HeightMoneyAddon<SlideClimb> {
protected:
    const char* AddonName() const override { return "S_HeightMoneyClimbAddon"; }
};
