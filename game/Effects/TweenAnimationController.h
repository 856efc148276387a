#pragma once
// Runs a tween animation while its object is enabled: each enable restarts it from the beginning.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class TweenAnimation;

class TweenAnimationController : public Component {
public:
    Ref<TweenAnimation> m_anim;

    void OnEnable() override;
    void OnDisable() override;
};
