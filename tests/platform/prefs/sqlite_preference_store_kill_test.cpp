#include <chrono>
#include <csignal>
#include <cstdint>
#include <random>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/prefs/sqlite_preference_store.h"
#include "platform/prefs/store_journal.h"

#include "faulty_disk.h"
#include "store_test_support.h"

namespace brawn {
namespace {

constexpr int slots = 64;

std::string slotKey(int value) {
    return "slot" + std::to_string(value % slots);
}

// Continues the count from the store, writing each value into its slot and then "counter",
// and reports every acknowledged count through the pipe. Checkpoints run often, so that kills
// also land in the middle of them. On a full disk nothing reaches the file: every
// acknowledged count lives only in the journal until the next start.
[[noreturn]] void writeUntilKilled(const std::filesystem::path& path, int ackFd, bool diskFull) {
    SqlitePreferenceStore::Options options;
    options.checkpointEveryWrites = 8;
    options.checkpointInterval = std::chrono::milliseconds(1);
    options.retryInterval = std::chrono::milliseconds(1);
    options.vfs = test::FaultyDisk::vfs();
    test::FaultyDisk::set(diskFull ? test::FaultyDisk::Mode::Full : test::FaultyDisk::Mode::Sound);
    SqlitePreferenceStore store(path, options);
    for (int i = store.getInt("counter", 0) + 1;; ++i) {
        store.setInt(slotKey(i), i);
        store.setInt("counter", i);
        store.setFloat("ratio", static_cast<float>(i) * 0.5f);
        if (write(ackFd, &i, sizeof i) != sizeof i) {
            _exit(1);
        }
    }
}

// The last count the child acknowledged before it died, or `fallback` when it acknowledged none.
int lastAcknowledged(int readFd, int fallback) {
    int last = fallback;
    int value = 0;
    while (read(readFd, &value, sizeof value) == sizeof value) {
        last = value;
    }
    return last;
}

// The newest value written to slot `s` up to and including `count`, or 0 when none was.
int expectedSlot(int s, int count) {
    const int newest = count - ((count % slots - s + slots) % slots);
    return newest > 0 ? newest : 0;
}

struct KillCase {
    const char* name;
    bool diskFull;
};

class SqlitePreferenceStoreKillTest : public ::testing::TestWithParam<KillCase> {};

// After each kill the game starts again with room on the disk.
TEST_P(SqlitePreferenceStoreKillTest, KeepsEveryAcknowledgedWriteWhenKilledAtAnyMoment) {
    test::TempDir dir;
    if (GetParam().diskFull) {
        const auto probe = StoreJournal::open(dir / "probe.db");
        if (!probe) {
            GTEST_SKIP() << "no shared memory here: a full disk keeps writes only in the process";
        }
        probe->discard();
    }
    const auto path = dir / "profile.db";
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> delayMicros(0, 25000);
    int stored = 0;
    float previousRatio = 0.0f;
    int killedWhileWriting = 0;
    for (int round = 0; round < 40; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeUntilKilled(path, fds[1], GetParam().diskFull);
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        const int acknowledged = lastAcknowledged(fds[0], stored);
        close(fds[0]);
        killedWhileWriting += acknowledged > stored ? 1 : 0;

        SqlitePreferenceStore store(path);
        const int counter = store.getInt("counter", 0);
        // The write after the last acknowledgement may have landed too.
        ASSERT_GE(counter, acknowledged) << "round " << round;
        ASSERT_LE(counter, acknowledged + 1) << "round " << round;
        // The next value may already sit in its slot unless the counter's own write is
        // unacknowledged; "ratio" is written after the counter and may lag one behind it.
        const bool counterAcknowledged = counter == acknowledged;
        for (int s = 0; s < slots; ++s) {
            const int slot = store.getInt("slot" + std::to_string(s), 0);
            const bool nextLanded =
                counterAcknowledged && slot == counter + 1 && (counter + 1) % slots == s;
            ASSERT_TRUE(slot == expectedSlot(s, counter) || nextLanded)
                << "slot " << s << " holds " << slot << ", counter " << counter;
        }
        const float ratio = store.getFloat("ratio", 0.0f);
        if (!counterAcknowledged) {
            ASSERT_TRUE(ratio == static_cast<float>(counter) * 0.5f ||
                        ratio == static_cast<float>(counter - 1) * 0.5f)
                << "ratio " << ratio << ", counter " << counter;
        } else if (counter > stored) {
            ASSERT_EQ(ratio, static_cast<float>(counter) * 0.5f);
        } else {
            ASSERT_EQ(ratio, previousRatio);
        }
        previousRatio = ratio;
        stored = counter;
        ASSERT_EQ(test::integrityCheck(path), "ok") << "round " << round;
    }
    // Most kills must land while values are being written, or the test shows nothing.
    EXPECT_GT(killedWhileWriting, 20);
}

INSTANTIATE_TEST_SUITE_P(Disks, SqlitePreferenceStoreKillTest,
                         ::testing::Values(KillCase{"Sound", false}, KillCase{"Full", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brawn
