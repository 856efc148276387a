#pragma once
// Shows the skin a character's skinned body wears on its avatar model: the body's mesh name picks the shape, its
// first material the colour set.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "scenes/prefabs/models/AvatarModel.h"

class SkinnedBody;

class AvatarSkin : public Component {
public:
    void Setup(const AvatarParts& parts, SkinnedBody& body);

private:
    void Apply();

    AvatarParts m_parts;
    Ref<SkinnedBody> m_body;
};
