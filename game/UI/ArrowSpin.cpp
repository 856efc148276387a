/*
 * Watches one peg at a time and flicks the pointer when that peg's x drops below the reference
 * point. StartHit picks the first peg to watch, Update moves on to the next in list order, and
 * EndHit stops both the watching and the running flick.
 */
#include "game/UI/ArrowSpin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileAlive.h"

namespace {
constexpr float kLowest = -10000.0f;
}

void ArrowSpin::StartHit() {
    SetEnabled(true);
    if (!m_thisTransform) {
        return;
    }
    const float referenceX = m_thisTransform->position().x;
    float highest = kLowest;
    for (size_t i = 0; i < m_tfs.size(); ++i) {
        const Transform* peg = m_tfs[i].get();
        // Pegs left of the reference have already passed. If no peg qualifies, the index keeps its
        // earlier value.
        if (!peg || peg->position().x < referenceX) {
            continue;
        }
        if (peg->position().y > highest) {
            highest = peg->position().y;
            m_currentIndx = static_cast<int>(i);
        }
    }
}

void ArrowSpin::EndHit() {
    SetEnabled(false);
    m_arrowHandle.Kill();
}

void ArrowSpin::Update() {
    if (m_tfs.empty() || !m_thisTransform || m_currentIndx < 0 || m_currentIndx >= static_cast<int>(m_tfs.size())) {
        return;
    }
    const Transform* peg = m_tfs[static_cast<size_t>(m_currentIndx)].get();
    if (!peg || peg->position().x >= m_thisTransform->position().x) {
        return;
    }
    // The remainder wraps the last peg back to the first, so the watch continues over many turns.
    m_currentIndx = (m_currentIndx + 1) % static_cast<int>(m_tfs.size());
    Flick();
}

void ArrowSpin::Flick() {
    // The old flick is stopped first, so two tweens never set the angle at once when pegs pass
    // faster than a flick lasts.
    m_arrowHandle.Kill();
    m_arrowHandle =
        Tween::FromTo<float>(
            kFlickFrom, kFlickTo,
            WhileAlive(*this, [this](float angle) { transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, angle)); }),
            kFlickSeconds)
            .SetEase(Ease::Linear);
}
