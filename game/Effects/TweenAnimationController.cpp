/*
 * Ties a tween to the enabled state of its object; without a linked tween both calls do nothing.
 */
#include "game/Effects/TweenAnimationController.h"

#include "engine/tween/TweenAnimation.h"

void TweenAnimationController::OnEnable() {
    if (TweenAnimation* anim = m_anim.get()) {
        anim->Restart();
    }
}

void TweenAnimationController::OnDisable() {
    if (TweenAnimation* anim = m_anim.get()) {
        anim->Stop();
    }
}
