/*
 * Starts one endless rotation punch from a zeroed local rotation and keeps its handle, so that
 * OnDestroy can kill the tween.
 */
#include "game/Eggs/EggShakeAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void EggShakeAnim::Start() {
    transform().SetLocalEulerAngles(Vector3(0.0f));
    m_shake = Tweens::PunchLocalRotation(transform(), Vector3(m_endValue, 0.0f, 0.0f), m_duration, kOscillations)
                  .SetEase(m_easeType)
                  .SetLoops(-1, LoopType::Restart)
                  .SetDelay(m_delay, true)
                  .SetLink(gameObject());
}
