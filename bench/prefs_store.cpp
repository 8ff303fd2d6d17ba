// The preference store's costs as the game sees them: a set that is safe from a killed process
// when it returns, and a get served from the cache. Sets are timed on a quiet disk and while a
// large file is being written beside the store (the kernel then throttles whoever writes to
// the disk), with the journal and, for comparison, with every set waiting for its commit.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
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
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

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

// Writes a large file beside the store for as long as it lives, as a download or a copy
// would: the page cache fills with dirty pages and the kernel makes writers wait for the disk.
class DiskLoad {
public:
    explicit DiskLoad(const std::filesystem::path& file) : file_(file) {
        thread_ = std::jthread([this](std::stop_token stop) { run(stop); });
        // Long enough for the dirty pages to reach the kernel's limit.
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    ~DiskLoad() {
        thread_.request_stop();
        thread_.join();
        std::filesystem::remove(file_);
    }
    DiskLoad(const DiskLoad&) = delete;
    DiskLoad& operator=(const DiskLoad&) = delete;

private:
    void run(std::stop_token stop) {
        const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::vector<char> chunk(1 << 20, 'x');
        constexpr off_t wrapAt = off_t{4} << 30;
        off_t written = 0;
        while (fd >= 0 && !stop.stop_requested()) {
            if (::write(fd, chunk.data(), chunk.size()) < 0) {
                break;
            }
            written += static_cast<off_t>(chunk.size());
            if (written >= wrapAt) {
                written = 0;
                ::lseek(fd, 0, SEEK_SET);
            }
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }

    std::filesystem::path file_;
    std::jthread thread_;
};

// Times each of 20,000 sets on its own: the frame budget cares about the worst ones, not the
// mean. Most sets go to the coin total, as in training. Arguments: whether a large file is
// written meanwhile, and whether sets are kept in the journal (else each waits for its commit).
void BM_StoreWrite(benchmark::State& state) {
    constexpr int writes = 20000;
    BenchDir dir;
    SqlitePreferenceStore::Options options;
    options.journal = state.range(1) != 0;
    SqlitePreferenceStore store(dir.store(), options);
    fillProgress(store);
    std::optional<DiskLoad> load;
    if (state.range(0) != 0) {
        load.emplace(dir.file("load"));
    }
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
BENCHMARK(BM_StoreWrite)
    ->ArgNames({"disk_load", "journal"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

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
