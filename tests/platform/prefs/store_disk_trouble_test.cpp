/*
 * Opens a store while its file cannot be written, lets the game go on reading and setting values,
 * and checks that all of it is saved once the trouble ends. Earlier progress is written first
 * where a case asks for it; then `begin` starts the fault and returns the function that ends it.
 * After that the store is polled until it can save, flushed, closed and opened again without the
 * faulty disk. The fault sits in FaultyDisk's shared mode, in a foreign lock or in the folder, so
 * it must be ended before saving can succeed. A last test counts log lines over repeated failures.
 */
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/prefs/sqlite_preference_store.h"

#include "faulty_disk.h"
#include "store_test_support.h"

namespace brawn {
namespace {

using test::FaultyDisk;
using test::LogCapture;
using test::TempDir;
using test::TraceCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Another program's connection that holds the write lock of the store.
class ForeignLock {
public:
    explicit ForeignLock(const std::filesystem::path& path) {
        sqlite3_open(path.c_str(), &db_);
        // The transaction stays open until release, and the lock with it. Under SQLite's
        // write-ahead logging others can still read meanwhile.
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ForeignLock() { release(); }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;

    void release() {
        // The null check lets release run twice: once when the trouble ends and again from the
        // destructor.
        if (db_ != nullptr) {
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }

private:
    sqlite3* db_ = nullptr;
};

struct Trouble {
    const char* name;
    // Whether the player's progress was there before the trouble began.
    bool existing;
    // Starts the trouble for the store at `path`; returns what ends it.
    std::function<void()> (*begin)(const std::filesystem::path& path);
};

// The disk turns full or read-only until the trouble ends.
template <FaultyDisk::Mode mode> std::function<void()> diskTurns(const std::filesystem::path&) {
    // The mode is a template argument, so each mode gives a function without captures, as the
    // pointer in Trouble requires.
    FaultyDisk::set(mode);
    return [] { FaultyDisk::set(FaultyDisk::Mode::Sound); };
}

class StoreDiskTroubleTest : public ::testing::TestWithParam<Trouble> {
protected:
    // The "data" folder does not exist at the start. The store has to make it, and one case puts a
    // file in its place.
    std::filesystem::path path() const { return dir / "data" / "profile.db"; }
    SqlitePreferenceStore::Options options() const {
        SqlitePreferenceStore::Options o;
        // Short, so that polling every 2 ms soon reaches the next retry.
        o.retryInterval = std::chrono::milliseconds(10);
        // Only a store opened with these options feels FaultyDisk; those opened without them,
        // before and after the trouble, use SQLite's default file access.
        o.vfs = FaultyDisk::vfs();
        return o;
    }
    // Polls as the game's frames do until the store can save again.
    static bool pollUntilSaving(SqlitePreferenceStore& store) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Checks before it sleeps, so a store that can already save returns at once. The deadline
        // turns a store that never recovers into a failed test instead of a hang.
        while (!store.canSave() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            store.poll();
        }
        return store.canSave();
    }

    TempDir dir;
};

TEST_P(StoreDiskTroubleTest, PlaysOnWhatItCouldReadAndSavesEverythingOnceTheDiskAllows) {
    // Closed again before the trouble starts, so these values are in the store by then.
    if (GetParam().existing) {
        SqlitePreferenceStore store(path());
        store.setInt("Coins", 250);
        store.setFloat("multiToRefill", 1.2f);
    }
    const std::function<void()> end = GetParam().begin(path());
    LogCapture log;
    TraceCapture trace;
    {
        SqlitePreferenceStore store(path(), options());
        EXPECT_EQ(store.getInt("Coins", 100), GetParam().existing ? 250 : 100);
        store.setInt("Coins", 300);
        store.setInt("Level", 2);
        store.setInt("Coins", 310);

        // Nothing is on the disk: "store" never shows, each failed write shows once.
        EXPECT_THAT(store.flush(std::chrono::seconds(5)), UnorderedElementsAre("Coins", "Level"));
        EXPECT_FALSE(store.canSave());
        EXPECT_THAT(trace.lines(),
                    UnorderedElementsAre("store-failed Coins=300", "store-failed Level=2",
                                         "store-failed Coins=310"));
        // The game reads its own newest value although no write has succeeded.
        EXPECT_EQ(store.getInt("Coins", 0), 310);
        ASSERT_FALSE(log.lines().empty());
        // Trouble that may pass is logged below Error, the level that the damage test expects for
        // a file moved aside.
        EXPECT_EQ(log.count(Log::Level::Error), 0u);

        // Cleared before the trouble ends, so that the lines checked below stem from the recovery
        // alone.
        trace.clear();
        end();
        ASSERT_TRUE(pollUntilSaving(store));
        EXPECT_THAT(store.flush(std::chrono::seconds(5)), IsEmpty());
        // Only the newest value of each key is written: Coins=310 appears, the earlier 300 does
        // not.
        EXPECT_THAT(trace.lines(), UnorderedElementsAre("store Coins=310", "store Level=2"));
    }
    SqlitePreferenceStore store(path());
    EXPECT_EQ(store.getInt("Coins", 0), 310);
    EXPECT_EQ(store.getInt("Level", 0), 2);
    if (GetParam().existing) {
        EXPECT_EQ(store.getFloat("multiToRefill", 0.0f), 1.2f);
    }
    EXPECT_EQ(test::integrityCheck(path()), "ok");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreDiskTroubleTest,
    ::testing::Values(
        Trouble{"FullDisk", true, diskTurns<FaultyDisk::Mode::Full>},
        Trouble{"FullDiskWithoutAStore", false, diskTurns<FaultyDisk::Mode::Full>},
        Trouble{"ReadOnlyDisk", true, diskTurns<FaultyDisk::Mode::ReadOnly>},
        Trouble{"ReadOnlyDiskWithoutAStore", false, diskTurns<FaultyDisk::Mode::ReadOnly>},
        Trouble{"LockedByAnotherProgram", true,
                [](const std::filesystem::path& p) -> std::function<void()> {
                    // Shared ownership, because std::function needs a copyable target and
                    // ForeignLock cannot be copied. The lock lives as long as the returned
                    // function.
                    auto lock = std::make_shared<ForeignLock>(p);
                    return [lock] { lock->release(); };
                }},
        // A file where the folder should be: no folder can be made, whoever runs the game.
        Trouble{"FolderCannotBeMade", false,
                [](const std::filesystem::path& p) -> std::function<void()> {
                    test::writeFile(p.parent_path(), "in the way");
                    // Captures the path by value: `p` refers to a temporary of the caller that is
                    // gone when this runs.
                    return [p] { std::filesystem::remove(p.parent_path()); };
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreDiskTroubleOnceTest, ReportsTroubleOnceAndRecoveryOnce) {
    TempDir dir;
    SqlitePreferenceStore::Options options;
    options.retryInterval = std::chrono::milliseconds(10);
    options.vfs = FaultyDisk::vfs();
    LogCapture log;
    SqlitePreferenceStore store(dir / "profile.db", options);
    store.setInt("Coins", 1);
    // One successful write before the trouble, so the failures that follow are a change of state.
    store.flush(std::chrono::seconds(5));
    {
        test::FaultyDiskScope full(FaultyDisk::Mode::Full);
        // Values the file does not hold yet: writing one it holds already needs no room.
        for (int i = 2; i < 22; ++i) {
            store.setInt("Coins", i);
            store.flush(std::chrono::seconds(5));
        }
    }
    // No poll comes before this: flush itself must get the last waiting value to the disk.
    EXPECT_THAT(store.flush(std::chrono::seconds(5)), IsEmpty());
    // Twenty failed rounds, with i from 2 to 21, give one warning together, and the recovery gives
    // one info line.
    ASSERT_EQ(log.lines().size(), 2u) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(log.lines()[0].first, Log::Level::Warning);
    EXPECT_EQ(log.lines()[1].first, Log::Level::Info);
}

} // namespace
} // namespace brawn
