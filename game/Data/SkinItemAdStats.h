#pragma once
// The progress record both unlock holders keep (for skins and for wings).

#include "game/Data/BaseItemAdStats.h"

class SkinItemAdStats : public BaseItemAdStats {
public:
    using BaseItemAdStats::BaseItemAdStats;
};
