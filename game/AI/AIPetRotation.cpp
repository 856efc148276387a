/*
 * Poses a bot's pet models by copying the world position and rotation of one of two anchor sets,
 * and passes on their looks; both loops end with the shorter list and pass over empty entries.
 */
#include "game/AI/AIPetRotation.h"

#include "engine/core/Transform.h"
#include "game/Pet/PetRenderer.h"

void AIPetRotation::SetRendererStates(bool isRotate) {
    const std::vector<Ref<Transform>>& anchors = isRotate ? m_rotPos : m_idlePos;
    for (size_t i = 0; i < m_ren.size() && i < anchors.size(); ++i) {
        if (!m_ren[i] || !anchors[i]) {
            continue;
        }
        Transform& model = m_ren[i]->transform();
        // The models are children of this object, so the anchor's world position is first turned
        // into its space.
        model.SetLocalPosition(transform().InverseTransformPoint(anchors[i]->position()));
        model.SetEulerAngles(anchors[i]->eulerAngles());
    }
}

void AIPetRotation::SetPetSkins(const std::vector<const PetItem*>& pets) {
    for (size_t i = 0; i < m_ren.size() && i < pets.size(); ++i) {
        if (m_ren[i] && pets[i] != nullptr) {
            m_ren[i]->AssignPet(*pets[i]);
        }
    }
}
