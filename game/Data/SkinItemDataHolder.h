#pragma once
// The unlock holder of a scene's skins.

#include "game/Data/PurchasableItemDataHolder.h"

class SkinItemDataHolder : public PurchasableItemDataHolder {};
