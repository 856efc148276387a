#pragma once
// The unlock holder of a scene's wings.

#include "game/Data/PurchasableItemDataHolder.h"

class WingItemDataHolder : public PurchasableItemDataHolder {};
