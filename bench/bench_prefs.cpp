// The cost of one write-through preferences write and of a read, on a file store.

#include "engine/prefs/PreferencesStore.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>

namespace {

// Measures single writes and reads through a preferences store kept in a file. Each benchmark
// builds its own TempStore, a randomly named folder under the system's temporary directory, so no
// run sees another's data. Opening the store and deleting the folder fall outside the timed loops.
class TempStore {
public:
    TempStore()
        : m_dir(std::filesystem::temp_directory_path() / ("skytruss-bench-" + std::to_string(std::random_device{}()))) {
        std::filesystem::create_directories(m_dir);
        m_store = PreferencesStore::Open(m_dir / "prefs.sqlite");
    }
    ~TempStore() {
        // The store is released before its folder is deleted, so this object no longer holds the
        // file; the error-code overload keeps a failed removal from throwing out of the
        // destructor.
        m_store.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    PreferencesStore& Store() { return *m_store; }

private:
    std::filesystem::path m_dir;
    std::shared_ptr<PreferencesStore> m_store;
};

void BM_PrefsSetInt(benchmark::State& state) {
    TempStore temp;
    int32_t value = 0;
    for (auto _ : state) {
        // Incrementing first makes every write differ from the stored value: 1, 2, 3 and so on.
        temp.Store().SetInt("coins_0", ++value);
    }
}
BENCHMARK(BM_PrefsSetInt);

void BM_PrefsSetString(benchmark::State& state) {
    TempStore temp;
    int value = 0;
    for (auto _ : state) {
        temp.Store().SetString("money_0", std::to_string(++value));
    }
}
BENCHMARK(BM_PrefsSetString);

void BM_PrefsGetInt(benchmark::State& state) {
    TempStore temp;
    temp.Store().SetInt("coins_0", 42);
    for (auto _ : state) {
        benchmark::DoNotOptimize(temp.Store().GetInt("coins_0", 0));
    }
}
BENCHMARK(BM_PrefsGetInt);

}  // namespace
