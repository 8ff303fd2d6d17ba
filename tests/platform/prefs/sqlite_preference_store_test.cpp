#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/prefs/sqlite_preference_store.h"

#include "store_test_support.h"

namespace brawn {
namespace {

using test::LogCapture;
using test::TempDir;
using ::testing::HasSubstr;
using ::testing::StartsWith;

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    std::filesystem::path storePath() const { return dir / "profile.db"; }

    TempDir dir;
};

TEST_F(SqlitePreferenceStoreTest, KeepsEveryValueExactlyAcrossReopen) {
    const std::vector<std::pair<std::string, int>> ints{{"Coins", 250},
                                                        {"Level", 0},
                                                        {"min", std::numeric_limits<int>::min()},
                                                        {"max", std::numeric_limits<int>::max()},
                                                        {"minusOne", -1}};
    const std::vector<std::pair<std::string, float>> floats{
        {"multiToRefill", 1.1f},
        {"negativeZero", -0.0f},
        {"tiny", std::numeric_limits<float>::denorm_min()},
        {"huge", std::numeric_limits<float>::max()},
        {"infinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()}};
    {
        SqlitePreferenceStore store(storePath());
        store.setInt("Coins", 100);
        for (const auto& [key, value] : ints) {
            store.setInt(key, value);
        }
        for (const auto& [key, value] : floats) {
            store.setFloat(key, value);
        }
    }
    SqlitePreferenceStore store(storePath());
    for (const auto& [key, value] : ints) {
        EXPECT_EQ(store.getInt(key, 7), value) << key;
    }
    for (const auto& [key, value] : floats) {
        const float read = store.getFloat(key, 7.0f);
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(read)) << key;
        } else {
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value))
                << key;
        }
    }
    EXPECT_EQ(test::integrityCheck(storePath()), "ok");
}

TEST_F(SqlitePreferenceStoreTest, ReadingAKeyAsTheOtherTypeGivesTheDefault) {
    {
        SqlitePreferenceStore store(storePath());
        store.setInt("Coins", 5);
        EXPECT_EQ(store.getFloat("Coins", 2.5f), 2.5f);
        EXPECT_TRUE(store.hasKey("Coins"));
        store.setFloat("Coins", 1.5f);
        EXPECT_EQ(store.getInt("Coins", 9), 9);
        store.setFloat("maxPower", 3.0f);
        store.setInt("maxPower", 3);
    }
    SqlitePreferenceStore store(storePath());
    EXPECT_EQ(store.getInt("Coins", 9), 9);
    EXPECT_EQ(store.getFloat("Coins", 0.0f), 1.5f);
    EXPECT_EQ(store.getFloat("maxPower", 0.5f), 0.5f);
    EXPECT_EQ(store.getInt("maxPower", 0), 3);
}

TEST_F(SqlitePreferenceStoreTest, StoresKeysLiterallyWhateverTheyContain) {
    using namespace std::string_literals;
    const std::vector<std::string> keys{"Coins",
                                        "coins",
                                        "Coins ",
                                        "",
                                        "it's",
                                        "\"quoted\"",
                                        "Coins' OR '1'='1",
                                        "x'); DROP TABLE prefs; --",
                                        "?1",
                                        "Münze",
                                        "a\0b"s};
    {
        SqlitePreferenceStore store(storePath());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            store.setInt(keys[i], static_cast<int>(i) + 1);
        }
    }
    SqlitePreferenceStore store(storePath());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.getInt(keys[i], 0), static_cast<int>(i) + 1) << i;
    }
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("x"));
}

struct FreshInstallCase {
    const char* name;
    std::filesystem::path (*prepare)(const TempDir& dir);
};

class SqlitePreferenceStoreFreshInstallTest
    : public SqlitePreferenceStoreTest,
      public ::testing::WithParamInterface<FreshInstallCase> {};

TEST_P(SqlitePreferenceStoreFreshInstallTest, StartsOnDefaultsAndKeepsWhatIsSet) {
    const auto path = GetParam().prepare(dir);
    LogCapture log;
    {
        SqlitePreferenceStore store(path);
        EXPECT_EQ(store.getInt("Coins", 100), 100);
        EXPECT_FALSE(store.hasKey("Coins"));
        store.setInt("Coins", 120);
    }
    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.getInt("Coins", 100), 120);
    EXPECT_TRUE(log.lines().empty());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr("corrupt")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlitePreferenceStoreFreshInstallTest,
    ::testing::Values(
        FreshInstallCase{"MissingFile", [](const TempDir& d) { return d / "profile.db"; }},
        FreshInstallCase{"EmptyFile",
                         [](const TempDir& d) {
                             test::writeFile(d / "profile.db", "");
                             return d / "profile.db";
                         }},
        FreshInstallCase{"MissingFolder",
                         [](const TempDir& d) { return d / "profiles" / "one" / "profile.db"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferenceStoreTest, ThrowsAtOpenWhenThePlaceCannotHoldAStore) {
    test::writeFile(dir / "file", "not a folder");
    std::filesystem::create_directories(dir / "folder.db");
    for (const auto& path : {dir / "file" / "profile.db", dir / "folder.db"}) {
        try {
            SqlitePreferenceStore store(path);
            ADD_FAILURE() << path << " opened";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(path.parent_path().string())) << path;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "folder.db.corrupt"));
}

// A store holding enough keys to span many pages, closed cleanly so that it is all in the file.
void writeFullStore(const std::filesystem::path& path) {
    SqlitePreferenceStore store(path);
    for (int i = 0; i < 400; ++i) {
        store.setInt("blendShape" + std::to_string(i) + std::string(40, 'x'), i);
    }
}

std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

struct DamageCase {
    const char* name;
    void (*damage)(const std::filesystem::path& path);
};

class SqlitePreferenceStoreDamageTest : public SqlitePreferenceStoreTest,
                                        public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SqlitePreferenceStoreDamageTest, MovesTheFileAsideWithItsSideFilesAndStartsOnDefaults) {
    const auto path = storePath();
    GetParam().damage(path);
    const std::string damaged = test::readFile(path);
    test::writeFile(dir / "profile.db-wal", randomBytes(5000, 2));
    test::writeFile(dir / "profile.db-shm", randomBytes(32768, 3));
    LogCapture log;
    {
        SqlitePreferenceStore store(path);
        EXPECT_FALSE(store.hasKey("blendShape0" + std::string(40, 'x')));
        EXPECT_EQ(store.getInt("Coins", 100), 100);
        store.setInt("Coins", 130);
    }

    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].first, Log::Level::Error);
    EXPECT_THAT(log.lines()[0].second, HasSubstr(path.string()));
    EXPECT_THAT(log.lines()[0].second, HasSubstr("profile.db.corrupt-"));
    std::vector<std::string> moved;
    for (const auto& name : dir.fileNames()) {
        if (name != "profile.db") {
            moved.push_back(name);
        }
    }
    ASSERT_EQ(moved.size(), 3u) << ::testing::PrintToString(dir.fileNames());
    EXPECT_THAT(moved[0], StartsWith("profile.db.corrupt-"));
    EXPECT_EQ(moved[1], moved[0] + "-shm");
    EXPECT_EQ(moved[2], moved[0] + "-wal");
    EXPECT_EQ(test::readFile(dir / moved[0]), damaged);

    SqlitePreferenceStore reopened(path);
    EXPECT_EQ(reopened.getInt("Coins", 100), 130);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlitePreferenceStoreDamageTest,
    ::testing::Values(DamageCase{"NotADatabase",
                                 [](const std::filesystem::path& p) {
                                     test::writeFile(p, randomBytes(9000, 1));
                                 }},
                      DamageCase{"HeaderThenGarbage",
                                 [](const std::filesystem::path& p) {
                                     test::writeFile(p, std::string("SQLite format 3", 16) +
                                                            randomBytes(8176, 4));
                                 }},
                      DamageCase{"Truncated",
                                 [](const std::filesystem::path& p) {
                                     writeFullStore(p);
                                     std::filesystem::resize_file(p, std::filesystem::file_size(p) /
                                                                         2);
                                 }},
                      DamageCase{"DamagedPage",
                                 [](const std::filesystem::path& p) {
                                     writeFullStore(p);
                                     std::string bytes = test::readFile(p);
                                     bytes.replace(3 * 4096 + 100, 2000, randomBytes(2000, 5));
                                     test::writeFile(p, bytes);
                                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePreferenceStoreTest, KeepsEveryDamagedFileItMovesAside) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        test::writeFile(storePath(), randomBytes(5000, seed));
        LogCapture quiet;
        SqlitePreferenceStore store(storePath());
    }
    EXPECT_EQ(dir.fileNames().size(), 4u) << ::testing::PrintToString(dir.fileNames());
}

TEST_F(SqlitePreferenceStoreTest, FailedWritesKeepTheValueReportOnceAndAreSavedLater) {
    const std::string big(6000, 'k');
    LogCapture log;
    {
        SqlitePreferenceStore store(storePath());
        store.setInt("Coins", 100);
        store.capFileSizeForTesting(true);
        store.setInt(big + "1", 1);
        store.setFloat(big + "2", 2.5f);
        store.setInt(big + "1", 3);
        EXPECT_EQ(store.getInt(big + "1", 0), 3);
        EXPECT_EQ(store.getFloat(big + "2", 0.0f), 2.5f);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].first, Log::Level::Error);
        EXPECT_THAT(log.lines()[0].second, HasSubstr(storePath().string()));

        store.capFileSizeForTesting(false);
        store.setInt("Coins", 140);
    }
    EXPECT_EQ(log.lines().size(), 1u);
    SqlitePreferenceStore store(storePath());
    EXPECT_EQ(store.getInt("Coins", 0), 140);
    EXPECT_EQ(store.getInt(big + "1", 0), 3);
    EXPECT_EQ(store.getFloat(big + "2", 0.0f), 2.5f);
}

struct CheckpointCase {
    const char* name;
    WalCheckpointer::Schedule schedule;
    int writes;
};

class SqlitePreferenceStoreCheckpointTest : public SqlitePreferenceStoreTest,
                                            public ::testing::WithParamInterface<CheckpointCase> {};

// The file grows only when a checkpoint copies the log back into it. Each round writes a key
// that needs new pages, so each round needs a checkpoint of its own; the later rounds find the
// worker idle, waiting for the next write.
TEST_P(SqlitePreferenceStoreCheckpointTest, CopiesTheLogIntoTheFileWhileTheStoreIsOpen) {
    SqlitePreferenceStore store(storePath(), GetParam().schedule);
    for (int round = 0; round < 3; ++round) {
        const auto sizeBefore = std::filesystem::file_size(storePath());
        const std::string key = std::to_string(round) + std::string(9000, 'k');
        for (int i = 0; i < GetParam().writes; ++i) {
            store.setInt(key, i);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::filesystem::file_size(storePath()) == sizeBefore &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_GT(std::filesystem::file_size(storePath()), sizeBefore) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqlitePreferenceStoreCheckpointTest,
    ::testing::Values(CheckpointCase{"AfterEnoughWrites", {20, std::chrono::hours(1)}, 20},
                      CheckpointCase{
                          "AfterTheInterval", {1000000, std::chrono::milliseconds(10)}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brawn
