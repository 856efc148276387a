/*
 * Keeps the started tweens in a list and steps them from an engine hook. Ending a tween just makes
 * it inactive; the list shrinks after a full pass, so indexes stay valid while callbacks run.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>
#include <string>

TweenRunner::TweenRunner()
    : m_engine(Engine::Get()), m_hook(m_engine.AddHook(EnginePhase::AfterRoutines, [this] { StepAll(); })) {}

// The hook captures this object, so it must go before the object does.
TweenRunner::~TweenRunner() { m_engine.RemoveHook(m_hook); }

TweenRunner& TweenRunner::Get() { return Engine::RunningService<TweenRunner>(); }
TweenRunner* TweenRunner::Find() { return Engine::FindRunningService<TweenRunner>(); }

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    if (tween) {
        m_tweens.push_back(std::move(tween));
    }
}

// Ended tweens stay listed until the next pass, so the list's size could be too high.
int TweenRunner::activeCount() const {
    return static_cast<int>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& tween) { return tween->IsActive(); }));
}

void TweenRunner::KillAll() {
    for (const auto& tween : m_tweens) {
        tween->Kill();
    }
}

void TweenRunner::StepAll() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // By index: callbacks may start tweens, which join this same pass.
    for (size_t i = 0; i < m_tweens.size(); ++i) {
        // Holds its own pointer, because a callback that starts a tween can reallocate the list
        // under a reference.
        const std::shared_ptr<TweenState> tween = m_tweens[i];
        StepOne(*tween, scaled, unscaled);
    }
    std::erase_if(m_tweens, [](const auto& tween) { return !tween->IsActive(); });
}

void TweenRunner::StepOne(TweenState& tween, float scaledSeconds, float unscaledSeconds) {
    if (!GuardedCall({"tween"}, [&] { tween.Step(scaledSeconds, unscaledSeconds); })) {
        // A failing setter or callback would fail again every frame: the tween ends here.
        tween.Kill();
    }
}
