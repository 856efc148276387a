// One headless frame of the climb-and-jump scene while the player climbs the tower: logic, physics and UI.

#include "character/StateMachine/KuboStateController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "game/States/SimpleTrussClimb.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"

#include <benchmark/benchmark.h>

namespace {
void BM_ClimbSceneFrameWhileClimbing(benchmark::State& state) {
    Debug::SetEcho(false);
    Engine engine;
    BuildList::Install();
    // The mid-climb opening hangs the player on the tower, climbing on its own.
    SceneManager::LoadScene(ClimbAndJump::kMidClimbSceneName);
    engine.Step(1.0 / 60.0);
    engine.Step(1.0 / 60.0);
    const auto* controller = FindObjectOfType<KuboStateController>();
    const auto* climb = controller ? controller->GetComponent<SimpleTrussClimb>() : nullptr;
    if (!climb || controller->currentState() != climb) {
        state.SkipWithError("the player is not climbing");
        return;
    }
    for (auto _ : state) {
        engine.Step(1.0 / 60.0);
    }
    state.counters["climbing"] = controller->currentState() == climb ? 1 : 0;
}
BENCHMARK(BM_ClimbSceneFrameWhileClimbing)->Unit(benchmark::kMicrosecond);
}  // namespace
