/*
 * Builds a bag stack from a catalogue pet, keeping a pointer to that record and copying its icon.
 * A level 2 pet with base 10 gets about 14.
 */
#include "game/Data/InventoryPetItem.h"

#include "game/Data/PetItem.h"

InventoryPetItem::InventoryPetItem(const PetItem& petItem, int level, int amount)
    : m_petItem(&petItem), m_level(level), m_amount(amount),
      m_currentMultiplier(LevelMultiplier(petItem.m_baseMultiplier, level)) {
    m_displayIcon = petItem.m_displayIcon;
}

double InventoryPetItem::LevelMultiplier(double baseMultiplier, int level) {
    const float factor = static_cast<float>(level) * 0.2f + 1.0f;
    return baseMultiplier * static_cast<double>(factor);
}
