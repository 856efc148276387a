#pragma once
// Authoring aid: reports a sprite's extent and resizes its object so the sprite's larger half-extent is 0.7 units.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SpriteRenderer;

class DEV_SPRITE_PROCESSING : public Component {
public:
    // Looked up on this object when not set.
    Ref<SpriteRenderer> _spriteRenderer;

    void DEV_DEBUG_SIZE_BOUND_SPRITE_RENDERER();
    void DEV_RESIZE_SPRITE_BOUND();

private:
    SpriteRenderer* Renderer();
};
