/*
 * Turns pushed progress into visibility, and reports unlock steps and destruction through events
 * that carry the zone itself.
 */
#include "game/PurchasableZone/BaseAdZone.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"

void BaseAdZone::SetRing(int id) {
    if (id == m_currentRing) {
        return;
    }
    // An index outside the list gives null, so -1 or a tier without an effect shows no ring.
    const auto ring = [this](int index) -> GameObject* {
        if (index < 0 || index >= static_cast<int>(m_ringParticles.size())) {
            return nullptr;
        }
        return m_ringParticles[static_cast<size_t>(index)].get();
    };
    if (GameObject* current = ring(m_currentRing)) {
        current->SetActive(false);
    }
    if (GameObject* next = ring(id)) {
        next->SetActive(true);
    }
    m_currentRing = id;
}

void BaseAdZone::TryUnlock() { m_onIncrease.Invoke(*this); }

void BaseAdZone::Unlocked() { gameObject().SetActive(false); }

void BaseAdZone::OnUpdateAdAmount(int amount, int maxAmount) {
    // With a maximum of 3, amount 2 keeps the zone and 3 hides it.
    if (amount >= maxAmount) {
        Unlocked();
    }
}

void BaseAdZone::OnDestroy() { RaiseDestroyed(); }

void BaseAdZone::ShowModel(int id) {
    if (m_meshFilter && m_modelOf) {
        m_meshFilter->SetMesh(m_modelOf(id));
    }
}
