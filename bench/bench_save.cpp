// The save path while climbing: every frame for 60 simulated seconds the coin total changes and the saver writes
// it to a file-backed preferences store. Reported as time per change and as a share of a 60 fps frame.

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneySaveControl.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace {

constexpr int kFrames = 60 * 60;
constexpr double kFrameMicroseconds = 1e6 / 60.0;

// Climbs one unit of height per frame and pays a coin now and then, as a climbing avatar's wallet changes.
class Climber : public Component {
public:
    Ref<HeightMoneyController> wallet;
    double changeSeconds = 0;
    int changes = 0;
    void Update() override {
        const auto start = std::chrono::steady_clock::now();
        wallet->m_currentHeight += 1.0f;
        wallet->CalculatePotentialMoney();  // a new potential amount: the total is written
        if (++frame % 60 == 0) {
            wallet->AddToTotalMoney(1, false);
        }
        changeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++changes;
    }

private:
    int frame = 0;
};

void BM_SaveWhileClimbing(benchmark::State& state) {
    Debug::SetEcho(false);
    const auto folder =
        std::filesystem::temp_directory_path() / ("skytruss-bench-save-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    double changeSeconds = 0;
    int changes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        PlayerPrefs::Bind(PreferencesStore::Open(folder / "prefs.sqlite"));
        auto engine = std::make_unique<Engine>();
        Climber* climber = nullptr;
        {
            World::BuildScope scope;
            HeightMoneyController* wallet = GameObject::Create("Coins")->AddComponent<HeightMoneyController>();
            wallet->m_moneyMultiplier = 1;
            MoneySaveControl* saver = GameObject::Create("Saver")->AddComponent<MoneySaveControl>();
            saver->m_coinMoney = wallet;
            climber = GameObject::Create("Climber")->AddComponent<Climber>();
            climber->wallet = wallet;
        }
        state.ResumeTiming();
        engine->RunFrames(kFrames, 1.0 / 60.0);
        state.PauseTiming();
        changeSeconds += climber->changeSeconds;
        changes += climber->changes;
        engine.reset();
        PlayerPrefs::Bind(nullptr);
        state.ResumeTiming();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    const double perChangeMicroseconds = changes > 0 ? changeSeconds * 1e6 / changes : 0;
    state.counters["us_per_change"] = perChangeMicroseconds;
    state.counters["frame_share_pct"] = 100.0 * perChangeMicroseconds / kFrameMicroseconds;
}
BENCHMARK(BM_SaveWhileClimbing)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
