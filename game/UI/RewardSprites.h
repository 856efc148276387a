#pragma once
// The picture of a reward: the pet's icon from the running minigame's catalogue for a pet, else its kind's sprite.

#include "engine/render/Sprite.h"
#include "game/UI/RewardType.h"

#include <string>

namespace RewardSprites {
Sprite Of(RewardType type, const std::string& typeSprite, int petId);
}
