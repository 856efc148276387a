/*
 * Shows and hides the avatar's pet models by equip position, starting with all of them hidden.
 */
#include "game/Pet/PetAssigner.h"

#include "engine/core/GameObject.h"
#include "game/Pet/PetRenderer.h"

void PetAssigner::Awake() {
    for (const Ref<PetRenderer>& model : m_renderer) {
        if (model) {
            model->gameObject().SetActive(false);
        }
    }
}

void PetAssigner::AssignPet(int petIndex, const PetItem* pet) {
    if (petIndex < 0 || petIndex >= static_cast<int>(m_renderer.size())) {
        return;
    }
    PetRenderer* model = m_renderer[static_cast<size_t>(petIndex)].get();
    if (!model) {
        return;
    }
    if (!pet) {
        model->gameObject().SetActive(false);
        return;
    }
    // An inactive model is switched on before it gets its look; one already visible only changes
    // its look.
    if (!model->gameObject().activeSelf()) {
        model->gameObject().SetActive(true);
    }
    model->AssignPet(*pet);
}
