// One headless frame of the climb-and-jump scene with the player and 10, 50 or 200 bots wandering, climbing and
// falling around the tower: the time per frame, and per bot.

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "game/AI/VezezIvuDidoAI.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/prefabs/Bots.h"

#include <benchmark/benchmark.h>

namespace {
void BM_ClimbSceneFrameWithBots(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    BuildList::Install();
    SceneManager::LoadScene(ClimbAndJump::kSceneName);
    engine.Step(1.0 / 60.0);
    const int wanted = static_cast<int>(state.range(0));
    const int inScene = static_cast<int>(FindObjectsOfType<VezezIvuDidoAI>().size());
    GameObject* tower = GameObject::Find(ClimbAndJump::kTowerColliderName);
    if (tower == nullptr || inScene > wanted) {
        state.SkipWithError("the scene has no tower, or more bots than asked for");
        return;
    }
    if (wanted > inScene) {
        const World::BuildScope scope;
        Bots::BuildClimbAndJump(*tower->GetComponent<BoxCollider>(), wanted - inScene);
    }
    // Past the placement and into the rounds: some bots wander, some climb, some fall.
    engine.RunFrames(600, 1.0 / 60.0);
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    const auto bots = FindObjectsOfType<VezezIvuDidoAI>();
    int climbing = 0;
    for (const VezezIvuDidoAI* bot : bots) {
        climbing += bot->isClimbing() ? 1 : 0;
    }
    state.counters["bots"] = static_cast<double>(bots.size());
    state.counters["climbing"] = climbing;
    state.counters["per_bot"] = benchmark::Counter(
        static_cast<double>(bots.size()), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClimbSceneFrameWithBots)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);
}  // namespace
