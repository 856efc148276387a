/*
 * Fills one chance cell through its prefab references, testing each on its own so that a cell
 * lacking one part still updates the others.
 */
#include "game/Eggs/PetChanceItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void PetChanceItem::SetPetChanceItem(const std::string& petSprite, int chance) {
    if (Image* image = m_petImage.get(); image && !petSprite.empty()) {
        image->SetSprite(Sprite{petSprite, 128, 128});
    }
    if (Text* label = m_petChance.get()) {
        label->SetText(std::to_string(chance) + "%");
    }
}

// The mark and the icon object get opposite states, so a repeated call with the same value changes
// nothing.
void PetChanceItem::SetPetUnlocked(bool state) {
    if (GameObject* mark = m_questionMark.get()) {
        mark->SetActive(!state);
    }
    if (GameObject* image = m_image.get()) {
        image->SetActive(state);
    }
}
