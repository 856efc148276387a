/*
 * Takes each new look by value, stores it, then raises changed, even when the value is the same.
 */
#include "game/SkinsAndWings/SkinnedBody.h"

void SkinnedBody::SetSharedMesh(std::string mesh) {
    m_sharedMesh = std::move(mesh);
    changed.Invoke();
}

void SkinnedBody::SetSharedMaterials(std::vector<std::string> materials) {
    m_sharedMaterials = std::move(materials);
    changed.Invoke();
}
