/*
 * Tests the preference store through its public calls and, where those cannot tell enough, by
 * reading or changing the database file directly. The usual pattern is to write in an inner scope,
 * let the store close at its end, then open a second store on the same path, so that what is read
 * back has to come from disk. Each test has its own temporary folder. Besides exact values and odd
 * keys, the tests cover first starts without a usable file and the moments at which the
 * write-ahead log is copied back.
 */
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

// Holds the temporary folder. The parameterised fixtures below derive from it, so they share its
// path and setup.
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
        // Written first and then replaced by 250 from the list, so the reopened store must show
        // the later of two writes to one key.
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
        // The default of 7 appears in neither list, so a lost key cannot pass for a stored one.
        // `Level` matters here: a stored 0 must not be taken for a missing value.
        EXPECT_EQ(store.getInt(key, 7), value) << key;
    }
    for (const auto& [key, value] : floats) {
        const float read = store.getFloat(key, 7.0f);
        // NaN is unequal even to itself, so only its being NaN is checked, not its exact bits.
        if (std::isnan(value)) {
            EXPECT_TRUE(std::isnan(read)) << key;
        } else {
            // Bits are compared because -0.0f == 0.0f holds, and a lost sign would go unnoticed.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(value))
                << key;
        }
    }
    EXPECT_EQ(test::integrityCheck(storePath()), "ok");
}

// A key holds one value together with its type, and setting the other type replaces both. `Coins`
// goes from int to float and `maxPower` from float to int, so both directions are checked, before
// and after reopening.
TEST_F(SqlitePreferenceStoreTest, ReadingAKeyAsTheOtherTypeGivesTheDefault) {
    {
        SqlitePreferenceStore store(storePath());
        store.setInt("Coins", 5);
        EXPECT_EQ(store.getFloat("Coins", 2.5f), 2.5f);
        // `hasKey` ignores the type: the key exists even though reading it as a float gave the
        // default.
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
    // The keys differ by case, by a trailing space or by characters that mean something in SQL,
    // and each has to stay a separate entry. The `s` suffix on the last one keeps the zero byte,
    // making it three characters long.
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
            // Values start at 1, so the default of 0 read below would reveal a missing key, and a
            // mix-up of two keys shows as a wrong number.
            store.setInt(keys[i], static_cast<int>(i) + 1);
        }
    }
    SqlitePreferenceStore store(storePath());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(store.getInt(keys[i], 0), static_cast<int>(i) + 1) << i;
    }
    // These would exist if a key had been cut short, at the zero byte of the last one or at the
    // quote after `x`.
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("x"));
}

TEST_F(SqlitePreferenceStoreTest, IntegersBeyondThirtyTwoBitsReadAsTheNearestEndNotWrapped) {
    { SqlitePreferenceStore store(storePath()); }
    // The store opened and closed just above has created the `prefs` table. The values are chosen
    // to betray wrapping: 8589934593 is 2 * 2^32 + 1 and would wrap to 1, as would -8589934591,
    // while 2147483648 is one above the largest int and would wrap to the smallest.
    test::execSql(storePath(), "INSERT INTO prefs VALUES ('big', 0, 8589934593),"
                               " ('small', 0, -8589934591), ('justOver', 0, 2147483648),"
                               " ('fits', 0, -2147483648)");
    LogCapture log;
    SqlitePreferenceStore store(storePath());
    EXPECT_EQ(store.getInt("big", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getInt("small", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(store.getInt("justOver", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(store.getInt("fits", 0), std::numeric_limits<int>::min());
    // Three and not four: `fits` is exactly the smallest int and needs no correction.
    EXPECT_EQ(log.count(Log::Level::Warning), 3u);
}

struct FreshInstallCase {
    const char* name;
    // A plain function pointer, so the lambdas in the cases cannot capture anything. It prepares
    // the folder and returns the path to open.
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
        // Having found nothing on disk must not put the store into a state in which it cannot
        // save.
        EXPECT_TRUE(store.canSave());
        store.setInt("Coins", 120);
    }
    SqlitePreferenceStore store(path);
    EXPECT_EQ(store.getInt("Coins", 100), 120);
    // A first start is normal, so neither store may log anything, not even for the file of zero
    // bytes.
    EXPECT_TRUE(log.lines().empty());
    // Recursive, because the `MissingFolder` case puts its file two folders down. No file may have
    // been set aside as corrupt.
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
                             // An existing file with no content has to be treated like a missing
                             // one, not as a damaged database.
                             test::writeFile(d / "profile.db", "");
                             return d / "profile.db";
                         }},
        FreshInstallCase{"MissingFolder",
                         [](const TempDir& d) { return d / "profiles" / "one" / "profile.db"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Each case leaves only one trigger within reach: 20 writes with an interval of an hour, or an
// interval of 10 ms with a limit of a million writes.
struct CheckpointCase {
    const char* name;
    int everyWrites;
    std::chrono::milliseconds interval;
    int writes;
};

class SqlitePreferenceStoreCheckpointTest : public SqlitePreferenceStoreTest,
                                            public ::testing::WithParamInterface<CheckpointCase> {};

// A checkpoint copies the log back into the file: the file alone, read without its log, then
// holds the round's last value. The later rounds find the writer idle, waiting for the next
// write.
TEST_P(SqlitePreferenceStoreCheckpointTest, CopiesTheLogIntoTheFileWhileTheStoreIsOpen) {
    SqlitePreferenceStore::Options options;
    options.checkpointEveryWrites = GetParam().everyWrites;
    options.checkpointInterval = GetParam().interval;
    SqlitePreferenceStore store(storePath(), options);
    for (int round = 0; round < 3; ++round) {
        // A new key for each round, so a value copied in an earlier round cannot satisfy this one.
        const std::string key = "round" + std::to_string(round);
        for (int i = 1; i <= GetParam().writes; ++i) {
            // Values rise to `writes`, so finding that number in the file shows that the round's
            // last write has arrived, not just an earlier one.
            store.setInt(key, i);
        }
        // The deadline only bounds a failing run; a passing one leaves the loop as soon as the
        // value is in the file.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Frames go on meanwhile: a write that met the writer busy is handed over at the next.
        while (test::readFileAlone(storePath(), key) != GetParam().writes &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            store.poll();
        }
        // Reads the file again rather than trusting how the loop ended, since it also ends when
        // the deadline passes.
        ASSERT_EQ(test::readFileAlone(storePath(), key), GetParam().writes) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SqlitePreferenceStoreCheckpointTest,
                         ::testing::Values(CheckpointCase{"AfterEnoughWrites", 20,
                                                          std::chrono::hours(1), 20},
                                           CheckpointCase{"AfterTheInterval", 1000000,
                                                          std::chrono::milliseconds(10), 1}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace brawn
