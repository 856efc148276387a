#pragma once
// Handle to a tween: a value moved over time through a setter. Copies share the same tween.
//
// A new tween plays at once on scaled game time with the OutQuad ease. It takes its first time step
// in the frame after the one that made it (that frame applies the start value), so it ends `duration`
// seconds after it was made. Tweens that drive the same value are independent: starting one does not
// stop another, and within a frame the one made last writes last.

#include "engine/core/Routine.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/TweenValue.h"

#include <functional>
#include <memory>
#include <type_traits>

class Tween {
public:
    template <typename T>
    using Getter = std::function<T()>;
    template <typename T>
    using Setter = std::function<void(T)>;

    // From the value the getter reads when the tween starts (after its delay) to `end`.
    template <typename T>
    static Tween To(Getter<std::type_identity_t<T>> getter, Setter<std::type_identity_t<T>> setter, T end,
                    float duration);
    template <typename T>
    static Tween FromTo(T from, T to, Setter<std::type_identity_t<T>> setter, float duration);
    // Swings about the value read at the start by up to `strength` and comes back to it exactly.
    template <typename T>
    static Tween Punch(Getter<std::type_identity_t<T>> getter, Setter<std::type_identity_t<T>> setter, T strength,
                       float duration, int oscillations = 10, float elasticity = 1.0f);
    // A timer: runs `callback` after `seconds` (scaled time unless told otherwise). Linear, bound to nothing.
    static Tween DelayedCall(float seconds, std::function<void()> callback);
    // Starts running a tween built elsewhere (the helpers use this).
    static Tween Start(std::shared_ptr<TweenState> state);

    Tween() = default;

    Tween& SetEase(Ease ease);
    // Nothing is applied while a delay runs. beforeEveryLoop repeats it before each loop.
    Tween& SetDelay(float seconds, bool beforeEveryLoop = false);
    // count: 1 plays once, -1 loops without end; yoyo counts each direction as a loop.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: unscaled real time, so it runs while the time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    // Kills the tween (no completion) once the object is destroyed; it keeps running while the object is inactive.
    Tween& SetLink(GameObject& object);
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween where it is; its completion runs only when asked.
    void Kill(bool complete = false);
    // Jumps to the end value and runs the completion once.
    void Complete();
    void Pause();
    void Play();
    // While active: back to the start value and the first loop (the delay runs again).
    void Restart();

    // True until the tween completes or is killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    int CompletedLoops() const;
    // A routine can co_await this (or the handle itself) to wait until the tween completes or is killed.
    std::unique_ptr<RoutineWait> WaitForCompletion() const;

    // False for a handle that was never given a tween.
    bool valid() const { return static_cast<bool>(m_state); }
    const std::shared_ptr<TweenState>& state() const { return m_state; }
    bool operator==(const Tween& other) const { return m_state == other.m_state; }

private:
    explicit Tween(std::shared_ptr<TweenState> state) : m_state(std::move(state)) {}
    std::shared_ptr<TweenState> m_state;
};

std::unique_ptr<RoutineWait> MakeRoutineWait(const Tween& tween);

template <typename T>
Tween Tween::To(Getter<std::type_identity_t<T>> getter, Setter<std::type_identity_t<T>> setter, T end, float duration) {
    auto from = std::make_shared<T>();
    auto capture = [from, getter = std::move(getter)] { *from = getter(); };
    auto apply = [from, end, setter = std::move(setter)](float progress) {
        setter(TweenValue::Lerp(*from, end, progress));
    };
    return Start(std::make_shared<TweenState>(duration, std::move(capture), std::move(apply)));
}

template <typename T>
Tween Tween::FromTo(T from, T to, Setter<std::type_identity_t<T>> setter, float duration) {
    auto apply = [from, to, setter = std::move(setter)](float progress) {
        setter(TweenValue::Lerp(from, to, progress));
    };
    return Start(std::make_shared<TweenState>(duration, nullptr, std::move(apply)));
}

template <typename T>
Tween Tween::Punch(Getter<std::type_identity_t<T>> getter, Setter<std::type_identity_t<T>> setter, T strength,
                   float duration, int oscillations, float elasticity) {
    auto start = std::make_shared<T>();
    auto capture = [start, getter = std::move(getter)] { *start = getter(); };
    auto apply = [=, setter = std::move(setter)](float progress) {
        setter(*start + strength * TweenValue::PunchCurve(progress, oscillations, elasticity));
    };
    return Start(std::make_shared<TweenState>(duration, std::move(capture), std::move(apply)));
}
