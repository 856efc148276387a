#pragma once
// One reward: its kind, the amount of coins, gems or cups, the pet for a pet reward and its chance on the wheel.

#include "game/UI/RewardInfoType_SO.h"

#include <cstdint>

struct RewardInfo {
    RewardInfoType_SO m_infoType;
    int64_t m_amount = 0;
    int m_petId = 0;   // in the minigame's pet catalogue
    int m_chance = 0;  // percent; read only by the lucky spin
};
