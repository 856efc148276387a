#pragma once
// The kinds of reward the timed rewards, the lucky spin and the free offers grant.

enum class RewardType { COIN = 0, GEM = 1, PET = 2, CUP = 3 };
