/*
 * Keeps one tween handle and builds a new tween from the motion when none is active.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/GameObject.h"

void TweenAnimation::Start() {
    if (m_autoPlay && !m_tween.IsActive()) {
        Play();
    }
}

void TweenAnimation::Play() {
    if (m_tween.IsActive()) {
        m_tween.Play();
    } else {
        Build();
    }
}

void TweenAnimation::Pause() { m_tween.Pause(); }

void TweenAnimation::Restart() {
    // The old tween must end first, or it would go on writing beside the new one.
    m_tween.Kill();
    Build();
}

void TweenAnimation::Stop() { m_tween.Kill(); }

void TweenAnimation::Build() {
    if (!m_motion || IsDestroyRequested()) {
        return;
    }
    m_tween = m_motion(gameObject());
    m_tween.SetLink(gameObject());
}
