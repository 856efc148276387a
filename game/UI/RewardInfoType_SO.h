#pragma once
// One reward kind with the sprite shown for rewards of that kind.

#include "game/UI/RewardType.h"

#include <string>

struct RewardInfoType_SO {
    RewardType m_type = RewardType::COIN;
    std::string m_sprite;  // in assets/sprites
};
