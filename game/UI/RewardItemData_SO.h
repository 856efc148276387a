#pragma once
// A list of rewards: the timed rewards read the first twelve in order, the lucky spin one per slot.

#include "game/UI/RewardInfo.h"

#include <vector>

struct RewardItemData_SO {
    std::vector<RewardInfo> m_rewards;
};
