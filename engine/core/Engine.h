#pragma once
// The main loop: one frame of physics steps, input, updates, routines, tweens and drawing.

#include "engine/core/Clock.h"
#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

enum class EnginePhase {
    FixedStep,      // each physics step, after FixedUpdate: motors, then trigger and collision events
    Input,          // input devices and UI events, before Update
    AfterRoutines,  // tweens
    Draw,           // rendering and audio
    EndOfFrame,     // before destruction
};

class Engine {
public:
    // Without a clock the engine runs on a stepped clock that only moves when told.
    explicit Engine(std::unique_ptr<IClock> clock = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Find();

    World& world() { return *m_world; }
    SceneManager& scenes() { return m_scenes; }
    const IClock& clock() const { return *m_clock; }
    // The stepped clock, or null when the engine runs on real time.
    SteppedClock* steppedClock() { return m_stepped; }

    // One frame from the clock's time since the last frame.
    void Frame();
    // Stepped clock: advance by seconds, then run one frame.
    void Step(double seconds);
    void RunFrames(int count, double secondsPerFrame = 1.0 / 60.0);
    // Frames of secondsPerFrame until the clock has moved by seconds.
    void RunFor(double seconds, double secondsPerFrame = 1.0 / 60.0);

    ListenerToken AddHook(EnginePhase phase, std::function<void()> hook);
    void RemoveHook(ListenerToken token);

    // One instance per type, made on first use and destroyed with the engine, after every object.
    template <typename T>
    T& Service();
    template <typename T>
    T* FindService() const;
    // What every service's T::Get() and T::Find() return: the running engine's T made on first use (throws
    // without an engine), and the running engine's T if it was made (null otherwise, also without an engine).
    template <typename T>
    static T& RunningService() {
        return Get().Service<T>();
    }
    template <typename T>
    static T* FindRunningService() {
        const Engine* engine = Find();
        return engine ? engine->FindService<T>() : nullptr;
    }
    // Made on first use like Get(), but null without an engine: for feeds a host may call at any time.
    template <typename T>
    static T* ServiceIfRunning() {
        Engine* engine = Find();
        return engine ? &engine->Service<T>() : nullptr;
    }

    uint64_t physicsStepCount() const { return m_physicsSteps; }

private:
    void AdvanceTime();
    // False once the frame owes no more fixed steps (or has run its most).
    bool BeginPhysicsStep(int& stepsThisFrame);
    void EndPhysicsStep();
    void RunHooks(EnginePhase phase);
    void DrainPostedWork();

    std::unique_ptr<IClock> m_clock;
    SteppedClock* m_stepped = nullptr;
    std::unique_ptr<World> m_world;
    SceneManager m_scenes;
    // A number per service type, the same in every engine, so finding one is an index rather than a search:
    // services are looked up many times a frame.
    template <typename T>
    static size_t ServiceSlot() {
        static const size_t slot = s_serviceSlots++;
        return slot;
    }
    inline static std::atomic<size_t> s_serviceSlots = 0;
    std::vector<std::pair<size_t, std::unique_ptr<EngineService>>> m_services;  // by slot, in order of creation
    std::vector<EngineService*> m_serviceSlots;                                 // null where none was made
    struct Hook {
        ListenerToken token;
        EnginePhase phase;
        std::function<void()> run;
    };
    std::vector<Hook> m_hooks;
    ListenerToken m_lastHook = 0;
    double m_startTime = 0.0;
    double m_lastTime = 0.0;
    uint64_t m_physicsSteps = 0;
    Engine* m_previous = nullptr;
};

template <typename T>
T& Engine::Service() {
    if (T* existing = FindService<T>()) {
        return *existing;
    }
    auto service = std::make_unique<T>();
    T* raw = service.get();
    const size_t slot = ServiceSlot<T>();
    m_services.emplace_back(slot, std::move(service));
    if (m_serviceSlots.size() <= slot) {
        m_serviceSlots.resize(slot + 1, nullptr);
    }
    m_serviceSlots[slot] = raw;
    return *raw;
}

template <typename T>
T* Engine::FindService() const {
    const size_t slot = ServiceSlot<T>();
    return slot < m_serviceSlots.size() ? static_cast<T*>(m_serviceSlots[slot]) : nullptr;
}
