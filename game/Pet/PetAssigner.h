#pragma once
// The pet models on the avatar, one per equip slot: equipping shows a model with the pet's look, unequipping hides it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class PetRenderer;
struct PetItem;

class PetAssigner : public Component {
public:
    // From the scene, in equip-slot order.
    std::vector<Ref<PetRenderer>> m_renderer;

    // No pet shows until the bag equips one.
    void Awake() override;
    // With a pet, shows model petIndex with its look; with none, hides it. An index without a model is ignored.
    void AssignPet(int petIndex, const PetItem* pet);
};
