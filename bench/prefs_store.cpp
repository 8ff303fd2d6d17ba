// The preference store's costs as the game sees them: a set that is on disk (safe from a killed
// process) before it returns, and a get served from the cache.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/prefs/sqlite_preference_store.h"

namespace {

using namespace brawn;

// A fresh folder for the store, removed afterwards.
class BenchDir {
public:
    BenchDir() {
        const char* root = std::getenv("BRAWN_TEST_TMP");
        std::random_device entropy;
        path_ = (root != nullptr ? std::filesystem::path(root)
                                 : std::filesystem::temp_directory_path()) /
                ("prefs-bench-" + std::to_string(entropy()));
        std::filesystem::create_directories(path_);
    }
    ~BenchDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;

    std::filesystem::path store() const { return path_ / "profile.db"; }

private:
    std::filesystem::path path_;
};

// The keys a player's progress holds, so the table has its real size.
std::vector<std::string> gameKeys() {
    std::vector<std::string> keys{"Coins",
                                  "Level",
                                  "LvlDisplay",
                                  "Tries",
                                  "Times",
                                  "tutorial",
                                  "maxPower",
                                  "maxStamina",
                                  "upgradePowerCoin",
                                  "upgradeStaminaCoin",
                                  "CurrentPlayer",
                                  "tattoIndex",
                                  "trainingObjs",
                                  "punchMoneyReward",
                                  "gameCounter",
                                  "HighCoins",
                                  "IsSoundOn",
                                  "IsVibrateOn",
                                  "frontOrBack"};
    for (int i = 0; i < 3; ++i) {
        keys.push_back("blendShape" + std::to_string(i));
        keys.push_back("UnlockedPlayer" + std::to_string(i));
    }
    return keys;
}

void fillProgress(SqlitePreferenceStore& store) {
    for (const auto& key : gameKeys()) {
        store.setInt(key, 1);
    }
    store.setFloat("multiToRefill", 1.1f);
    store.setFloat("incStaminaAmount", 1.0f);
}

// Times each of 20,000 sets on its own: the frame budget cares about the worst ones, not the
// mean. Most sets go to the coin total, as in training.
void BM_StoreWrite(benchmark::State& state) {
    constexpr int writes = 20000;
    BenchDir dir;
    SqlitePreferenceStore store(dir.store());
    fillProgress(store);
    const auto keys = gameKeys();
    std::vector<double> micros;
    micros.reserve(writes);
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < writes; ++i) {
            const std::string& key =
                i % 4 == 0 ? keys[static_cast<std::size_t>(i / 4) % keys.size()] : keys[0];
            const auto start = std::chrono::steady_clock::now();
            store.setInt(key, i);
            const auto end = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
    state.counters["writes"] = static_cast<double>(micros.size());
}
BENCHMARK(BM_StoreWrite)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CachedRead(benchmark::State& state) {
    BenchDir dir;
    SqlitePreferenceStore store(dir.store());
    fillProgress(store);
    const std::string key = state.range(0) == 0 ? "Coins" : "UnlockedPlayer7";
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.getInt(key, 100));
    }
}
// 0: a stored key; 1: an absent key, answered with its default.
BENCHMARK(BM_CachedRead)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
