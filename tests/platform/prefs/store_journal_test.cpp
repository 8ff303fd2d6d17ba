/*
 * Checks that a StoreJournal passes its writes on to the next owner and that the journal of a
 * vanished folder gets removed. An opened journal belongs to its handle, and a second open for the
 * same store fails until that handle is gone, so the tests let one go before they open the next.
 * Journals lie in shared memory, outside the TempDir, so they are discarded explicitly at the end.
 */
#include <algorithm>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "platform/prefs/store_journal.h"

#include "store_test_support.h"

namespace brawn {
namespace {

using test::TempDir;

constexpr const char* sharedMemory = "/dev/shm";

std::set<std::string> journalNames() {
    std::set<std::string> names;
    std::error_code ignored;
    // With the error code, a missing directory gives an empty set instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(sharedMemory, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("brawn-store-", 0) == 0) {
            names.insert(name);
        }
    }
    return names;
}

// The newest value of each key, as the next start replays them.
std::map<std::string, StoreJournal::Value> replayed(const StoreJournal& journal) {
    std::map<std::string, StoreJournal::Value> values;
    for (const auto& [key, value] : journal.entries()) {
        // Entries come oldest first, so a later one replaces an earlier one: A=1, B=2, A=3 ends as
        // A=3, B=2.
        values.insert_or_assign(key, value);
    }
    return values;
}

class StoreJournalTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This temporary handle is gone before the body runs, so the open below can take the same
        // journal again and discard it. Skipping here also skips the test itself.
        if (!StoreJournal::open(dir / "probe.db")) {
            GTEST_SKIP() << "no shared memory here";
        }
        StoreJournal::open(dir / "probe.db")->discard();
    }

    TempDir dir;
};

TEST_F(StoreJournalTest, KeepsEveryWriteAcrossOwnersAndCompactsWhenFull) {
    const auto store = dir / "profile.db";
    std::map<std::string, StoreJournal::Value> latest;
    int rewrites = 0;
    {
        auto journal = StoreJournal::open(store);
        ASSERT_TRUE(journal);
        for (int i = 0; i < 40000; ++i) {
            // As 7 is odd, each key alternates between the two types: key0 gets the int 0 at i = 0
            // and the float 7 at i = 7.
            const std::string key = "key" + std::to_string(i % 7);
            const StoreJournal::Value value =
                i % 2 == 0 ? StoreJournal::Value(i) : StoreJournal::Value(static_cast<float>(i));
            // Must come before the append: when the journal is full, the rewrite takes its content
            // from this map, which then already includes the value that did not fit.
            latest.insert_or_assign(key, value);
            if (!journal->append(key, value)) {
                ++rewrites;
                ASSERT_TRUE(journal->rewrite({latest.begin(), latest.end()}));
            }
        }
        // Another game on the same store must not take the journal over meanwhile.
        EXPECT_FALSE(StoreJournal::open(store));
    }
    // Without at least one full journal the test would not have exercised the rewrite.
    EXPECT_GT(rewrites, 0);
    auto next = StoreJournal::open(store);
    ASSERT_TRUE(next);
    EXPECT_EQ(replayed(*next), latest);
    next->clear();
    EXPECT_TRUE(next->entries().empty());
    next->discard();
}

TEST_F(StoreJournalTest, RemovesTheJournalOfAStoreWhoseFolderIsLongGone) {
    const auto gone = dir / "gone";
    std::filesystem::create_directories(gone);
    // The handle dies at the end of the statement, which leaves the journal behind without an
    // owner.
    StoreJournal::open(gone / "profile.db")->append("Coins", 5);
    StoreJournal::open(dir / "kept.db")->append("Coins", 6);
    const std::string goneName = StoreJournal::sharedMemoryName(gone / "profile.db");
    const std::string keptName = StoreJournal::sharedMemoryName(dir / "kept.db");
    // Makes sure the journal was there, or its absence later would prove nothing.
    ASSERT_EQ(journalNames().count(goneName), 1u);
    std::filesystem::remove_all(gone);
    for (const auto& name : {goneName, keptName}) {
        // Both journals are aged by an hour, so the one that stays shows that age alone does not
        // get a journal removed.
        const timespec hourAgo{time(nullptr) - 3600, 0};
        const timespec times[2] = {hourAgo, hourAgo};
        ASSERT_EQ(utimensat(AT_FDCWD, (std::string(sharedMemory) + "/" + name).c_str(), times, 0),
                  0);
    }

    // Another game looking at the same moment holds the lock for an instant: look again then.
    for (int look = 0; look < 20 && journalNames().count(goneName) != 0; ++look) {
        // Opening the journal of an unrelated store is what sets off the cleaning.
        StoreJournal::open(dir / "other.db")->discard();
    }
    const auto after = journalNames();
    EXPECT_EQ(after.count(goneName), 0u);
    EXPECT_EQ(after.count(keptName), 1u);
    auto kept = StoreJournal::open(dir / "kept.db");
    ASSERT_TRUE(kept);
    EXPECT_EQ(replayed(*kept).at("Coins"), StoreJournal::Value(6));
    kept->discard();
}

} // namespace
} // namespace brawn
