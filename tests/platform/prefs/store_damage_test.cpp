/*
 * Breaks a store file in one chosen way, opens SqlitePreferenceStore on it and checks that the
 * wreck is moved to a "profile.db.corrupt-" name while values that can still be read carry over. A
 * case does its damage first; then a store is opened, checked, written to and closed by leaving
 * its scope, and a second one is opened to show that the new file holds the same. Known keys and
 * values are pure functions of an index, so writer and checker share no table. The last test flips
 * one bit per round in a sound file and lets a separate SQLite reader decide what must survive.
 */
#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <sqlite3.h>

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

// Also the expected count in the cases where every value survives, so those follow a change here.
// The file must stay at least 8192 bytes long for the case that overwrites bytes 4096 to 8191.
constexpr int knownKeys = 40;

// Long enough that the values span several pages of the file.
std::string knownKey(int i) {
    // Holds no quote character, so knownRows can paste it into SQL unescaped. The index comes
    // before the padding, which keeps keys 1 and 10 apart.
    return "key" + std::to_string(i) + std::string(200, 'k');
}
int knownValue(int i) {
    // Runs from -100 for index 0 to 173 for index 39 and is never 0 (14 gives -2, 15 gives 5), so
    // the default 0 in checkKnownValues cannot pass for a stored value.
    return i * 7 - 100;
}

// A sound store of known values, closed cleanly so that it is all in the file.
void writeKnownStore(const std::filesystem::path& path) {
    SqlitePreferenceStore store(path);
    for (int i = 0; i < knownKeys; ++i) {
        store.setInt(knownKey(i), knownValue(i));
    }
}

// The same values under another table layout, as SQL rows.
std::string knownRows(const std::string& table) {
    std::string sql;
    for (int i = 0; i < knownKeys; ++i) {
        // Names no columns, so it fits a table with a differently named third column, as long as
        // there are three in this order. The 0 is the type under which readableValues accepts an
        // integer.
        sql += "INSERT INTO " + table + " VALUES ('" + knownKey(i) + "', 0, " +
               std::to_string(knownValue(i)) + ");";
    }
    return sql;
}

// The same size and seed give the same bytes in each run, so a failing case can be repeated.
std::string randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(random());
    }
    return bytes;
}

// Every known key the store holds has its own value; returns how many it holds.
int checkKnownValues(const PreferenceStore& store) {
    int held = 0;
    for (int i = 0; i < knownKeys; ++i) {
        // A missing key is allowed and just not counted; a key that is present with a wrong value
        // fails the test.
        if (store.hasKey(knownKey(i))) {
            EXPECT_EQ(store.getInt(knownKey(i), 0), knownValue(i)) << knownKey(i);
            ++held;
        }
    }
    return held;
}

struct DamageCase {
    const char* name;
    // Gets a path where nothing exists yet and must create all that the case needs. A plain
    // function pointer, so the lambdas in the cases cannot capture anything.
    void (*damage)(const std::filesystem::path& path);
    // How many known values the new store keeps; -1 when that depends on where the damage is.
    int salvaged;
    // Whether the damage leaves log and shared-memory files of its own beside the file.
    bool ownSideFiles;
};

class StoreDamageTest : public ::testing::TestWithParam<DamageCase> {
protected:
    TempDir dir;
};

TEST_P(StoreDamageTest, MovesTheFileAsideWithItsSideFilesAndKeepsWhatStillReads) {
    const DamageCase& c = GetParam();
    const auto path = dir / "profile.db";
    c.damage(path);
    // Garbage side files show that the log and shared memory leave together with the file. Cases
    // that put a folder in one of these places bring both side files themselves, as a file cannot
    // be written over a folder.
    if (!c.ownSideFiles) {
        test::writeFile(dir / "profile.db-wal", randomBytes(5000, 2));
        test::writeFile(dir / "profile.db-shm", randomBytes(32768, 3));
    }
    // Installed after the damage, so that anything logged while the known store was written stays
    // out of the count of one line below.
    LogCapture log;
    {
        SqlitePreferenceStore store(path);
        const int held = checkKnownValues(store);
        if (c.salvaged >= 0) {
            EXPECT_EQ(held, c.salvaged);
        }
        EXPECT_TRUE(store.canSave());
        // The end of this scope closes the store before the folder is listed. A log still lying
        // beside profile.db would be taken for one more moved file.
        store.setInt("Coins", 130);
    }

    ASSERT_EQ(log.lines().size(), 1u) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(log.lines()[0].first, Log::Level::Error);
    EXPECT_THAT(log.lines()[0].second, HasSubstr(path.string()));
    EXPECT_THAT(log.lines()[0].second, HasSubstr("profile.db.corrupt-"));
    std::vector<std::string> moved;
    for (const auto& name : dir.fileNames()) {
        if (name != "profile.db") {
            moved.push_back(name);
        }
    }
    // The file, its log and its shared memory make three. This has to be an ASSERT, because the
    // lines below index the vector.
    ASSERT_EQ(moved.size(), 3u) << ::testing::PrintToString(dir.fileNames());
    EXPECT_THAT(moved[0], StartsWith("profile.db.corrupt-"));
    // The names come sorted, so the bare name is first, then "-shm", then "-wal". All three must
    // share one suffix, or SQLite could not match the log to its file.
    EXPECT_EQ(moved[1], moved[0] + "-shm");
    EXPECT_EQ(moved[2], moved[0] + "-wal");

    SqlitePreferenceStore reopened(path);
    EXPECT_EQ(reopened.getInt("Coins", 100), 130);
    const int held = checkKnownValues(reopened);
    if (c.salvaged >= 0) {
        EXPECT_EQ(held, c.salvaged);
    }
    EXPECT_EQ(test::integrityCheck(path), "ok");
}

void schema(const std::filesystem::path& p, const std::string& sql) {
    test::execSql(p, sql);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreDamageTest,
    ::testing::Values(
        DamageCase{"NotADatabase",
                   [](const std::filesystem::path& p) { test::writeFile(p, randomBytes(9000, 1)); },
                   0, false},
        DamageCase{"HeaderThenGarbage",
                   [](const std::filesystem::path& p) {
                       // The text has 15 characters; the length 16 takes in the closing zero byte
                       // that belongs to SQLite's header string. With 8176 random bytes the file
                       // is 8192 bytes long.
                       test::writeFile(p,
                                       std::string("SQLite format 3", 16) + randomBytes(8176, 4));
                   },
                   0, false},
        DamageCase{"Truncated",
                   [](const std::filesystem::path& p) {
                       writeKnownStore(p);
                       // How many values lie in the remaining half depends on the page layout,
                       // hence no fixed count.
                       std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
                   },
                   -1, false},
        DamageCase{"DamagedPage",
                   [](const std::filesystem::path& p) {
                       writeKnownStore(p);
                       std::string bytes = test::readFile(p);
                       // Keeps the first 4096 bytes, with the SQLite header, and the file's
                       // length, so the damage shows only once the content behind them is read.
                       bytes.replace(4096, 4096, randomBytes(4096, 5));
                       test::writeFile(p, bytes);
                   },
                   -1, false},
        DamageCase{"RenamedColumn",
                   [](const std::filesystem::path& p) {
                       // A query for a column `value` fails on this table, yet the rows are whole,
                       // so all 40 values are expected to be kept.
                       schema(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
                                 " type INTEGER NOT NULL, amount) WITHOUT ROWID;" +
                                     knownRows("prefs"));
                   },
                   knownKeys, false},
        DamageCase{"TableWithoutItsKey",
                   [](const std::filesystem::path& p) {
                       // Has the right column names, so a plain select works; the table differs
                       // only in its definition, without a primary key. Reading alone would not
                       // reveal this case.
                       schema(p, "CREATE TABLE prefs (key TEXT, type INTEGER, value);" +
                                     knownRows("prefs"));
                   },
                   knownKeys, false},
        DamageCase{"ViewInPlaceOfTheTable",
                   [](const std::filesystem::path& p) {
                       // Selecting from the view works, but SQLite refuses writes to a view
                       // without triggers, so a store that only tried to read would find out at
                       // its first save.
                       schema(p, "CREATE TABLE progress (key TEXT, type INTEGER, value);" +
                                     knownRows("progress") +
                                     "CREATE VIEW prefs AS SELECT * FROM progress;");
                   },
                   knownKeys, false},
        DamageCase{"TwoColumns",
                   [](const std::filesystem::path& p) {
                       // Without a type column the row must not be kept. Its 7 also differs from
                       // knownValue(1), which is -93, so a wrongly kept row would fail the value
                       // check too.
                       schema(p, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
                                 "INSERT INTO prefs VALUES ('" +
                                     knownKey(1) + "', 7);");
                   },
                   0, false},
        DamageCase{"AnotherProgramsDatabase",
                   [](const std::filesystem::path& p) {
                       schema(p, "CREATE TABLE scores (name TEXT, points INTEGER);");
                   },
                   0, false},
        DamageCase{"FolderInPlaceOfTheFile",
                   [](const std::filesystem::path& p) {
                       // Makes profile.db itself a folder with something in it, which a plain
                       // remove could not delete.
                       std::filesystem::create_directories(p / "inside");
                   },
                   0, false},
        DamageCase{"FolderInPlaceOfTheLog",
                   [](const std::filesystem::path& p) {
                       writeKnownStore(p);
                       // The main file is sound here, so every value must survive although only
                       // the log's place is taken. The empty shared-memory file completes the
                       // three names that the test expects to be moved.
                       std::filesystem::create_directories(p.native() + "-wal");
                       test::writeFile(p.native() + "-shm", "");
                   },
                   knownKeys, true},
        DamageCase{"FolderInPlaceOfTheSharedMemory",
                   [](const std::filesystem::path& p) {
                       writeKnownStore(p);
                       std::filesystem::create_directories(p.native() + "-shm");
                       test::writeFile(p.native() + "-wal", "");
                   },
                   knownKeys, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Every value whose key and type an independent reader still gets out of the file, by the
// store's own query.
std::map<std::string, int> readableValues(const std::filesystem::path& path) {
    std::map<std::string, int> values;
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs", -1, &rows, nullptr) ==
        SQLITE_OK) {
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
            // The stored types are checked before the values are fetched, because SQLite converts
            // on request: text in the value column would otherwise come back as a number such as
            // 0.
            if (sqlite3_column_type(rows, 1) == SQLITE_INTEGER &&
                sqlite3_column_int(rows, 1) == 0 &&
                sqlite3_column_type(rows, 2) == SQLITE_INTEGER) {
                values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
                    sqlite3_column_int(rows, 2);
            }
        }
        if (rc != SQLITE_DONE) {
            // When the scan ends in an error, the rows read so far are dropped. The test then
            // demands no old values of the store, only that it opens and saves.
            values.clear();
        }
    }
    // The statement must go before the connection, since sqlite3_close refuses to close while one
    // is still open.
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return values;
}

// Single bytes flipped anywhere in a sound file: the game always starts, can always save, and
// keeps every value that can still be read, whether the file is sound, moved aside for
// failing SQLite's checks, or not a database any more.
TEST(StoreFlippedByteTest, StartsSavesAndKeepsEveryReadableValue) {
    TempDir dir;
    const auto original = dir / "original.db";
    writeKnownStore(original);
    const std::string bytes = test::readFile(original);
    std::mt19937 random(20240611);
    // Both bounds are inclusive, hence the size minus one.
    std::uniform_int_distribution<std::size_t> offset(0, bytes.size() - 1);
    std::uniform_int_distribution<int> bit(0, 7);
    int movedAside = 0;
    for (int flip = 0; flip < 400; ++flip) {
        TempDir run;
        const auto path = run / "profile.db";
        std::string damaged = bytes;
        const std::size_t at = offset(random);
        // XOR with a single set bit changes exactly that bit: byte 65 with bit 3 becomes 65 ^ 8 =
        // 73.
        damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit(random)));
        test::writeFile(path, damaged);
        // Has to be read before the store opens the file, as opening may move it aside and put a
        // new one in its place.
        const std::map<std::string, int> readable = readableValues(path);
        {
            LogCapture quiet;
            SqlitePreferenceStore store(path);
            for (const auto& [key, value] : readable) {
                // The default differs from the expected value, so a lost key cannot pass: for 5
                // the default is 6.
                EXPECT_EQ(store.getInt(key, value + 1), value) << "byte " << at << ", " << key;
            }
            EXPECT_TRUE(store.canSave()) << "byte " << at;
            store.setInt("after", flip);
            const auto names = run.fileNames();
            // Adds 0 or 1 per round, however many files were moved in it.
            movedAside += std::any_of(names.begin(), names.end(), [](const std::string& name) {
                return name.find(".corrupt-") != std::string::npos;
            });
        }
        LogCapture quiet;
        SqlitePreferenceStore reopened(path);
        EXPECT_EQ(reopened.getInt("after", -1), flip) << "byte " << at;
    }
    // Some flips must hit the structure, or the test shows nothing about damaged files.
    EXPECT_GT(movedAside, 5);
}

} // namespace
} // namespace brawn
