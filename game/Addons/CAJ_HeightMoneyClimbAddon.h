#pragma once
// Turns the player's height into the coin wallet's potential amount while the truss climb runs.

#include "game/Addons/HeightMoneyAddon.h"
#include "game/States/SimpleTrussClimb.h"

class CAJ_HeightMoneyClimbAddon : public HeightMoneyAddon<SimpleTrussClimb> {
protected:
    const char* AddonName() const override { return "CAJ_HeightMoneyClimbAddon"; }
};
