#pragma once
// Engine service that steps every live tween once per frame, after the routines.

#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenState.h"

#include <memory>
#include <vector>

class Engine;

class TweenRunner : public EngineService {
public:
    TweenRunner();
    ~TweenRunner() override;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The running engine's runner.
    static TweenRunner& Get();
    // Null when nothing made it in the running engine (or there is none).
    static TweenRunner* Find();

    void Add(std::shared_ptr<TweenState> tween);
    // Tweens still running (paused ones included).
    int activeCount() const;
    void KillAll();

private:
    void StepAll();
    void StepOne(TweenState& tween, float scaledSeconds, float unscaledSeconds);

    Engine& m_engine;
    ListenerToken m_hook;
    std::vector<std::shared_ptr<TweenState>> m_tweens;
};
