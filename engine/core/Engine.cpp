#include "engine/core/Engine.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GuardedCall.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {
Engine* g_engine = nullptr;
// Keeps a long stall from turning into hundreds of physics steps in one frame.
constexpr int kMaxPhysicsStepsPerFrame = 20;
}  // namespace

Engine::Engine(std::unique_ptr<IClock> clock) : m_clock(std::move(clock)), m_previous(g_engine) {
    if (!m_clock) {
        auto stepped = std::make_unique<SteppedClock>();
        m_stepped = stepped.get();
        m_clock = std::move(stepped);
    }
    g_engine = this;
    Time::state() = Time::State{};
    Application::Reset();
    m_world = std::make_unique<World>();
    m_startTime = m_lastTime = m_clock->Now();
}

Engine::~Engine() {
    m_world->DestroyEverything();
    // Services go in reverse order of creation, so later ones may use earlier ones while closing.
    while (!m_services.empty()) {
        // A closing service is no longer found, by itself or by the others closing after it.
        std::pair<size_t, std::unique_ptr<EngineService>> closing = std::move(m_services.back());
        m_services.pop_back();
        m_serviceSlots[closing.first] = nullptr;
        closing.second.reset();
    }
    m_world.reset();
    m_hooks.clear();
    g_engine = m_previous;
    // With no engine left nothing reads the process-wide state any more: the next engine starts clean.
    if (!g_engine) {
        ProcessStatics::ResetAll();
    }
    // Last, as services closing above may still have posted work.
    MainThreadDispatcher::Clear();
}

Engine& Engine::Get() {
    if (!g_engine) {
        throw std::logic_error("no engine is running");
    }
    return *g_engine;
}

Engine* Engine::Find() { return g_engine; }

void Engine::AdvanceTime() {
    Time::State& time = Time::state();
    const double now = m_clock->Now();
    const double real = std::max(0.0, now - m_lastTime);
    m_lastTime = now;
    time.frameCount += 1;
    time.realtime = now - m_startTime;
    time.unscaledDeltaTime = static_cast<float>(real);
    time.unscaledTime += real;
    // A paused app is in the background: on a phone no frame runs then, so game time must not move either.
    const double scale = Application::isPaused() ? 0.0 : time.timeScale;
    const double scaled = std::min(real * scale, static_cast<double>(Time::kMaximumDeltaTime));
    time.deltaTime = static_cast<float>(scaled);
    time.time += scaled;
}

bool Engine::BeginPhysicsStep(int& stepsThisFrame) {
    Time::State& time = Time::state();
    if (time.fixedTime + Time::kFixedDeltaTime > time.time + 1e-9) {
        return false;
    }
    if (++stepsThisFrame > kMaxPhysicsStepsPerFrame) {
        time.fixedTime = time.time;
        return false;
    }
    time.fixedTime += Time::kFixedDeltaTime;
    time.inFixedStep = true;
    return true;
}

void Engine::EndPhysicsStep() {
    Time::state().inFixedStep = false;
    ++m_physicsSteps;
}

void Engine::RunHooks(EnginePhase phase) {
    const std::vector<Hook> snapshot = m_hooks;
    for (const Hook& hook : snapshot) {
        if (hook.phase == phase) {
            hook.run();
        }
    }
}

// The one place that says what runs in a frame, and in which order.
void Engine::Frame() {
    AdvanceTime();
    m_world->RunPendingStarts();
    // As many fixed steps as scaled time owes; each: FixedUpdate, then motors and contact events.
    for (int steps = 0; BeginPhysicsStep(steps);) {
        m_world->FixedUpdate();
        RunHooks(EnginePhase::FixedStep);
        EndPhysicsStep();
    }
    DrainPostedWork();
    RunHooks(EnginePhase::Input);
    m_world->RunPendingStarts();
    m_world->Update();
    m_world->scheduler().Run();
    RunHooks(EnginePhase::AfterRoutines);
    m_world->LateUpdate();
    RunHooks(EnginePhase::Draw);
    RunHooks(EnginePhase::EndOfFrame);
    m_world->EndOfFrame();
    m_scenes.ProcessEndOfFrame();
}

void Engine::DrainPostedWork() {
    // What was queued behind a failing item stays queued and runs next frame.
    GuardedCall({"posted work"}, [] { MainThreadDispatcher::Drain(); });
}

void Engine::Step(double seconds) {
    if (m_stepped) {
        m_stepped->Advance(seconds);
    }
    Frame();
}

void Engine::RunFrames(int count, double secondsPerFrame) {
    for (int i = 0; i < count; ++i) {
        Step(secondsPerFrame);
    }
}

void Engine::RunFor(double seconds, double secondsPerFrame) {
    const int frames = static_cast<int>(seconds / secondsPerFrame + 0.5);
    RunFrames(std::max(frames, 1), secondsPerFrame);
}

ListenerToken Engine::AddHook(EnginePhase phase, std::function<void()> hook) {
    m_hooks.push_back({++m_lastHook, phase, std::move(hook)});
    return m_lastHook;
}

void Engine::RemoveHook(ListenerToken token) {
    m_hooks.erase(std::remove_if(m_hooks.begin(), m_hooks.end(), [&](const Hook& h) { return h.token == token; }),
                  m_hooks.end());
}
