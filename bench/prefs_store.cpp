// The preference store's costs as the game sees them: a set that is safe from a killed process
// when it returns, and a get served from the cache. Sets are timed on a quiet disk and while a
// large file is being written beside the store (the kernel then throttles whoever writes to
// the disk), with the journal and, for comparison, with every set waiting for its commit.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <random>
#include <sched.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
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
// A process of its own, free to run on any core, as another program would be.
class DiskLoad {
public:
    explicit DiskLoad(const std::filesystem::path& file) : file_(file) {
        pid_ = fork();
        if (pid_ == 0) {
            cpu_set_t all;
            CPU_ZERO(&all);
            for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
                CPU_SET(cpu, &all);
            }
            sched_setaffinity(0, sizeof all, &all);
            writeForever();
        }
        // Long enough for the dirty pages to reach the kernel's limit.
        std::this_thread::sleep_for(std::chrono::seconds(2));
    }
    ~DiskLoad() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        std::filesystem::remove(file_);
    }
    DiskLoad(const DiskLoad&) = delete;
    DiskLoad& operator=(const DiskLoad&) = delete;

private:
    [[noreturn]] void writeForever() {
        const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::vector<char> chunk(1 << 20, 'x');
        constexpr off_t wrapAt = off_t{4} << 30;
        off_t written = 0;
        while (fd >= 0 && ::write(fd, chunk.data(), chunk.size()) > 0) {
            written += static_cast<off_t>(chunk.size());
            if (written >= wrapAt) {
                written = 0;
                ::lseek(fd, 0, SEEK_SET);
            }
        }
        _exit(0);
    }

    std::filesystem::path file_;
    pid_t pid_ = -1;
};

// Context switches of the calling thread so far: waits (it blocked, on the disk or a lock) and
// preemptions (another thread or program took the core).
struct Switches {
    long waits = 0;
    long preemptions = 0;
    static Switches now() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_nvcsw, usage.ru_nivcsw};
    }
};

// Times each of 8,000 sets on its own: the frame budget cares about the worst ones, not the
// mean. They come four at a time with 2 ms between, a busier game than any real one, and most
// go to the coin total, as in training. Arguments: whether a large file is written meanwhile,
// and whether sets are kept in the journal (else each waits for its commit, as before the
// journal). A set during which the thread was preempted measures the machine, not the store:
// max_us_unpreempted leaves those out, and waits counts the sets during which it blocked.
void BM_StoreWrite(benchmark::State& state) {
    constexpr int writes = 8000;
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
    double unpreempted = 0;
    long waits = 0;
    long preempted = 0;
    for (auto _ : state) {
        micros.clear();
        for (int i = 0; i < writes; ++i) {
            if (i % 4 == 0) {
                store.poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            const std::string& key =
                i % 4 == 0 ? keys[static_cast<std::size_t>(i / 4) % keys.size()] : keys[0];
            const Switches before = Switches::now();
            const auto start = std::chrono::steady_clock::now();
            store.setInt(key, i);
            const auto end = std::chrono::steady_clock::now();
            const Switches after = Switches::now();
            const double us = std::chrono::duration<double, std::micro>(end - start).count();
            micros.push_back(us);
            waits += after.waits > before.waits ? 1 : 0;
            if (after.preemptions > before.preemptions) {
                ++preempted;
            } else {
                unpreempted = std::max(unpreempted, us);
            }
        }
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
    state.counters["max_us_unpreempted"] = unpreempted;
    state.counters["waits"] = static_cast<double>(waits);
    state.counters["preempted"] = static_cast<double>(preempted);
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
