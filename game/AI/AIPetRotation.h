#pragma once
// A bot's pet models: sets them at the ground anchors or at the anchors of a climb or slide, and gives them looks.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class PetRenderer;
class Transform;
struct PetItem;

class AIPetRotation : public Component {
public:
    // Scene values: the models are children of this object; one anchor of each kind per model.
    std::vector<Ref<PetRenderer>> m_ren;
    std::vector<Ref<Transform>> m_idlePos;
    std::vector<Ref<Transform>> m_rotPos;

    // True while the bot climbs or slides; the models jump to the anchors at once.
    void SetRendererStates(bool isRotate);
    // Model i takes the looks of pets[i]; models beyond the list keep theirs.
    void SetPetSkins(const std::vector<const PetItem*>& pets);
};
