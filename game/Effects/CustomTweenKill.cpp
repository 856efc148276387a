/*
 * Stops the linked tween on disable; an unset link does nothing.
 */
#include "game/Effects/CustomTweenKill.h"

#include "engine/tween/TweenAnimation.h"

void CustomTweenKill::OnDisable() {
    if (TweenAnimation* anim = m_anim.get()) {
        anim->Stop();
    }
}
