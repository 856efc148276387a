#pragma once
// One stack of equal pets in the bag: the kind, its level (0 to 2), how many, and the bonus of one pet.

#include "game/Data/DisplayItem.h"

struct PetItem;

struct InventoryPetItem : DisplayItem {
    InventoryPetItem(const PetItem& petItem, int level, int amount);

    // The bonus of one pet of a level: the base times (level x 0.2 + 1), the factor taken in single precision.
    static double LevelMultiplier(double baseMultiplier, int level);

    const PetItem* m_petItem = nullptr;  // an entry of the scene's pet catalogue, which outlives the bag
    int m_level = 0;
    int m_amount = 0;
    double m_currentMultiplier = 0;
};
