/*
 * Takes one tween through its delay, startup, loops and completion. Step turns away ended,
 * orphaned and paused tweens; Advance spends the frame's seconds, and ApplyPosition turns the
 * place in the loop into progress for the setter. Callbacks can end the tween, so m_active is
 * tested again after they run.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace {
template <typename T>
bool Gone(const Ref<T>& object) {
    return object.WasDestroyed() || (object && object->IsDestroyRequested());
}
}  // namespace

TweenState::TweenState(float duration, std::function<void()> capture, std::function<void(float)> apply)
    : m_duration(std::max(0.0f, duration)), m_capture(std::move(capture)), m_apply(std::move(apply)),
      m_createdFrame(Time::frameCount()) {}

void TweenState::SetDelay(float seconds, bool beforeEveryLoop) {
    m_delay = std::max(0.0f, seconds);
    m_delayEveryLoop = beforeEveryLoop;
    // After startup a new delay does not interrupt the current loop; it counts from the next loop
    // or a restart.
    m_inDelay = !m_started && m_delay > 0.0f;
}

void TweenState::SetLoops(int count, LoopType type) {
    // A count of 0 plays once, and any negative count is stored as -1, endless.
    m_loops = count < 0 ? -1 : std::max(1, count);
    m_loopType = type;
}

bool TweenState::BoundObjectGone() const { return Gone(m_link) || Gone(m_target); }

void TweenState::Step(float scaledSeconds, float unscaledSeconds) {
    if (!m_active) {
        return;
    }
    // Tested before the pause, so a paused tween also ends with its object.
    if (BoundObjectGone()) {
        Kill();
        return;
    }
    if (m_paused) {
        return;
    }
    // A tween counts its time from the frame after the one that made it; that first frame applies the start.
    const bool madeThisFrame = Time::frameCount() == m_createdFrame;
    Advance(madeThisFrame ? 0.0f : (m_unscaledTime ? unscaledSeconds : scaledSeconds));
}

// Leftover time carries over, which keeps loops on the clock. With a 0.5 initial delay, a duration
// of 1 and two loops, a step of 1.7 uses 0.5 and 1, then puts the second loop at 0.2.
void TweenState::Advance(float seconds) {
    for (;;) {
        if (m_inDelay) {
            const float waitLeft = m_delay - m_delayElapsed;
            if (seconds < waitLeft) {
                m_delayElapsed += seconds;
                return;
            }
            seconds -= waitLeft;
            m_inDelay = false;
            m_delayElapsed = 0.0f;
        }
        if (!m_started) {
            Startup();
        }
        if (!m_active) {
            return;
        }
        const float toLoopEnd = m_duration - m_position;
        if (seconds < toLoopEnd) {
            m_position += seconds;
            ApplyPosition();
            return;
        }
        seconds -= toLoopEnd;
        // Lands exactly on the end, so the loop's last value is applied even when the frame
        // overshoots it.
        m_position = m_duration;
        ApplyPosition();
        if (!m_active || FinishLoop()) {
            return;
        }
        // Endless loops that take no time at all run one loop per frame instead of spinning here.
        if (m_loops < 0 && LoopPeriod() <= 0.0f) {
            return;
        }
    }
}

void TweenState::Startup() {
    // Set before the callbacks, so a Complete call inside onStart does not run startup again.
    m_started = true;
    if (m_capture) {
        m_capture();
    }
    if (m_onStart) {
        m_onStart();
    }
}

void TweenState::ApplyPosition() {
    // A zero duration counts as finished, which avoids dividing 0 by 0.
    const float t = m_duration > 0.0f ? m_position / m_duration : 1.0f;
    const bool backwards = m_loopType == LoopType::Yoyo && m_completedLoops % 2 == 1;
    const float eased = Easing::Evaluate(m_ease, backwards ? 1.0f - t : t);
    // In the third incremental loop two are completed, so an eased 0.5 becomes 2.5.
    const float progress = m_loopType == LoopType::Incremental ? static_cast<float>(m_completedLoops) + eased : eased;
    if (m_apply) {
        m_apply(progress);
    }
    if (m_onUpdate) {
        m_onUpdate();
    }
}

bool TweenState::FinishLoop() {
    if (IsLastLoop()) {
        Finish();
        return true;
    }
    ++m_completedLoops;
    m_position = 0.0f;
    m_inDelay = m_delayEveryLoop && m_delay > 0.0f;
    return false;
}

void TweenState::Finish() {
    // Cleared before the callback, so calling Complete from it returns at once.
    m_active = false;
    ++m_completedLoops;
    if (m_onComplete) {
        m_onComplete();
    }
}

void TweenState::Complete() {
    if (!m_active) {
        return;
    }
    if (!m_started) {
        Startup();
        if (!m_active) {
            return;
        }
    }
    if (m_loops > 0) {
        // Ends where normal play would: two yoyo loops finish on the backward one, at the start
        // value. Endless tweens finish their current loop.
        m_completedLoops = m_loops - 1;
    }
    m_inDelay = false;
    m_position = m_duration;
    ApplyPosition();
    if (m_active) {
        Finish();
    }
}

void TweenState::Restart() {
    if (!m_active) {
        return;
    }
    m_paused = false;
    m_completedLoops = 0;
    m_position = 0.0f;
    m_delayElapsed = 0.0f;
    m_inDelay = m_delay > 0.0f;
    // The start value stays the one read when the tween first started.
    if (m_started && !m_inDelay) {
        // Shows the start value now; with a delay, it waits until the delay is over.
        ApplyPosition();
    }
}
