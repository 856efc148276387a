#pragma once
// Stops a tween animation when its object is disabled.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TweenAnimation;

class CustomTweenKill : public Component {
public:
    Ref<TweenAnimation> m_anim;

    void OnDisable() override;
};
