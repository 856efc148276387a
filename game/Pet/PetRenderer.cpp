#include "game/Pet/PetRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/Data/PetItem.h"

void PetRenderer::AssignPet(const PetItem& pet) {
    if (m_materials && m_renderer && !pet.m_mats.empty()) {
        // One mesh per model carries its paints as vertex colours, so the first material is the surface.
        m_renderer->SetMaterial(m_materials(pet.m_mats.front()));
    }
    if (m_meshes && m_filter) {
        m_filter->SetMesh(m_meshes(pet.m_mesh));
    }
    if (m_materials && m_trail && !pet.m_trailMat.empty()) {
        const Color color = m_materials(pet.m_trailMat).color;
        m_trail->startColor = color;
        m_trail->endColor = color.WithAlpha(0.0f);
    }
    if (m_particle) {
        m_particle->SetActive(pet.m_rarityIndex >= kEffectFromRarity);
    }
}
