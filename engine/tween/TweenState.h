#pragma once
// The timeline of one tween: delay, loops, ease, time mode, bound objects, callbacks; stepped by the runner.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <functional>

class TweenState {
public:
    // capture reads the start value when the tween starts; apply writes the value for a progress
    // (the eased position in the loop, plus the loop index for incremental loops).
    TweenState(float duration, std::function<void()> capture, std::function<void(float progress)> apply);

    void SetEase(Ease ease) { m_ease = ease; }
    void SetDelay(float seconds, bool beforeEveryLoop);
    // count: 1 plays once, -1 loops without end.
    void SetLoops(int count, LoopType type);
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }
    // The tween is killed without completing once one of these objects is destroyed.
    void SetLink(GameObject& object) { m_link = &object; }
    void SetTarget(Object& object) { m_target = &object; }
    void SetOnStart(std::function<void()> callback) { m_onStart = std::move(callback); }
    void SetOnUpdate(std::function<void()> callback) { m_onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { m_onComplete = std::move(callback); }

    // One frame: scaled and unscaled seconds; the tween picks the one its time mode asks for.
    void Step(float scaledSeconds, float unscaledSeconds);
    void Kill() { m_active = false; }
    // Jumps to the end of the last loop (of the current one when looping without end) and completes.
    void Complete();
    void Restart();
    void SetPaused(bool paused) { m_paused = paused; }

    bool IsActive() const { return m_active; }
    bool IsPlaying() const { return m_active && !m_paused; }
    int CompletedLoops() const { return m_completedLoops; }
    bool BoundObjectGone() const;

private:
    void Advance(float seconds);
    void Startup();
    void ApplyPosition();
    // After a loop ends: true when that was the last one.
    bool FinishLoop();
    void Finish();
    bool IsLastLoop() const { return m_loops >= 0 && m_completedLoops + 1 >= m_loops; }
    float LoopPeriod() const { return m_duration + (m_delayEveryLoop ? m_delay : 0.0f); }

    float m_duration;
    std::function<void()> m_capture;
    std::function<void(float)> m_apply;
    Ease m_ease = Ease::OutQuad;
    float m_delay = 0.0f;
    bool m_delayEveryLoop = false;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_unscaledTime = false;
    Ref<GameObject> m_link;
    Ref<Object> m_target;
    std::function<void()> m_onStart;
    std::function<void()> m_onUpdate;
    std::function<void()> m_onComplete;

    int m_createdFrame;
    bool m_active = true;
    bool m_paused = false;
    bool m_started = false;
    bool m_inDelay = false;
    float m_delayElapsed = 0.0f;
    float m_position = 0.0f;
    int m_completedLoops = 0;
};
