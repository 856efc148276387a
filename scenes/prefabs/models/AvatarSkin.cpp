/*
 * Listens for changes of the skinned body and dresses the avatar again from its current mesh and
 * material names.
 */
#include "scenes/prefabs/models/AvatarSkin.h"

#include "game/SkinsAndWings/SkinnedBody.h"

void AvatarSkin::Setup(const AvatarParts& parts, SkinnedBody& body) {
    m_parts = parts;
    m_body = &body;
    // Setup does not dress the avatar itself; the first change signal does.
    body.changed.AddListener(*this, [this] { Apply(); });
}

void AvatarSkin::Apply() {
    const SkinnedBody* body = m_body.get();
    if (!body) {
        return;
    }
    const auto& materials = body->sharedMaterials();
    // With no materials the default colours apply, while the shape still follows the mesh name.
    AvatarModel::Dress(m_parts, AvatarStyle{materials.empty() ? std::string() : materials.front(), body->sharedMesh()});
}
