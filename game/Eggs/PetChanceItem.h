#pragma once
// One chance cell of the hatch popup: the pet's icon, its chance, and a question mark while the pet is locked.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class GameObject;
class Image;
class Text;

class PetChanceItem : public Component {
public:
    // From the prefab.
    Ref<Image> m_petImage;
    Ref<Text> m_petChance;
    Ref<GameObject> m_questionMark;
    Ref<GameObject> m_image;

    // The pet's icon (a sprite name; empty keeps the current one) and its chance as "40%".
    void SetPetChanceItem(const std::string& petSprite, int chance);
    void SetPetUnlocked(bool state);
};
