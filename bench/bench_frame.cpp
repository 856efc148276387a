// One engine frame with many live components: each with an empty Update, or with no per-frame callback at all.

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

namespace {
class EmptyUpdate : public Component {
public:
    void Update() override {}
};

// Holds data only, like most components of a scene's props.
class NoFrameCallbacks : public Component {};

template <typename T>
void RunFrames(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject::Create("object")->AddComponent<T>();
    }
    engine.Step(1.0 / 60.0);
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    state.counters["components"] = count;
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_FrameWithEmptyUpdates(benchmark::State& state) { RunFrames<EmptyUpdate>(state); }
void BM_FrameWithoutFrameCallbacks(benchmark::State& state) { RunFrames<NoFrameCallbacks>(state); }
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutFrameCallbacks)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace
