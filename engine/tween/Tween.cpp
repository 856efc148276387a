/*
 * Forwards a handle's calls to a shared TweenState that TweenRunner steps. Start queues the state
 * before any settings are chained, and those settings still land before its first step. An empty
 * handle ignores settings and controls and reads as inactive. Since handles share ownership with
 * the runner, an ended state can still be queried after the runner drops it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"

namespace {
// Keeps the state rather than the handle, so the wait outlives the handle it came from.
class TweenWait : public RoutineWait {
public:
    explicit TweenWait(std::shared_ptr<TweenState> state) : m_state(std::move(state)) {}
    // Tests for inactive rather than completed, so a killed tween also releases the routine; a
    // paused one keeps it waiting.
    bool Ready() override { return !m_state || !m_state->IsActive(); }

private:
    std::shared_ptr<TweenState> m_state;
};
}  // namespace

Tween Tween::Start(std::shared_ptr<TweenState> state) {
    // Passes a copy, because the returned handle needs the pointer too.
    TweenRunner::Get().Add(state);
    return Tween(std::move(state));
}

Tween Tween::DelayedCall(float seconds, std::function<void()> callback) {
    // With nothing to capture or apply, just the duration matters: 2 seconds of steps lead to the
    // completion callback.
    Tween timer = Start(std::make_shared<TweenState>(seconds, nullptr, nullptr));
    timer.SetEase(Ease::Linear).OnComplete(std::move(callback));
    return timer;
}

Tween& Tween::SetEase(Ease ease) {
    if (m_state) {
        m_state->SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds, bool beforeEveryLoop) {
    if (m_state) {
        m_state->SetDelay(seconds, beforeEveryLoop);
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (m_state) {
        m_state->SetLoops(count, type);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (m_state) {
        m_state->SetUnscaledTime(unscaledTime);
    }
    return *this;
}

Tween& Tween::SetLink(GameObject& object) {
    if (m_state) {
        m_state->SetLink(object);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (m_state) {
        m_state->SetOnStart(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (m_state) {
        m_state->SetOnUpdate(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (m_state) {
        m_state->SetOnComplete(std::move(callback));
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (!m_state) {
        return;
    }
    // Completion must come first: once killed, the state is inactive and Complete would do
    // nothing.
    if (complete) {
        m_state->Complete();
    }
    m_state->Kill();
}

void Tween::Complete() {
    if (m_state) {
        m_state->Complete();
    }
}

void Tween::Pause() {
    if (m_state) {
        m_state->SetPaused(true);
    }
}

void Tween::Play() {
    if (m_state) {
        m_state->SetPaused(false);
    }
}

void Tween::Restart() {
    if (m_state) {
        m_state->Restart();
    }
}

bool Tween::IsActive() const { return m_state && m_state->IsActive(); }

bool Tween::IsPlaying() const { return m_state && m_state->IsPlaying(); }

int Tween::CompletedLoops() const { return m_state ? m_state->CompletedLoops() : 0; }

std::unique_ptr<RoutineWait> Tween::WaitForCompletion() const { return std::make_unique<TweenWait>(m_state); }

std::unique_ptr<RoutineWait> MakeRoutineWait(const Tween& tween) { return tween.WaitForCompletion(); }
