#include "game/UI/RewardItemManager.h"

void RewardItemManager::Init() {}
