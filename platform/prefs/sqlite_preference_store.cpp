#include "platform/prefs/sqlite_preference_store.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/prefs/sqlite_error.h"
#include "platform/prefs/store_quarantine.h"

namespace brawn {

namespace {

// Only another process holds the file's locks for long; a few frames of waiting beat a write
// kept only in memory.
constexpr std::chrono::milliseconds gameBusyTimeout{50};

// The type column: a key holds one type, and reading it as the other gives the default.
constexpr int intType = 0;
constexpr int floatType = 1;

// The value column has no declared type, so SQLite keeps each value exactly as bound (a REAL
// column would turn -0.0 into an integer 0). NaN is stored as NULL, which SQLite does anyway.
constexpr const char* schema = "PRAGMA synchronous=NORMAL;"
                               "PRAGMA wal_autocheckpoint=0;"
                               "CREATE TABLE IF NOT EXISTS prefs ("
                               " key TEXT PRIMARY KEY NOT NULL,"
                               " type INTEGER NOT NULL,"
                               " value"
                               ") WITHOUT ROWID;";

constexpr std::string_view upsertSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

bool isDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

void checkSound(SqliteConnection& connection) {
    SqliteStatement check(connection, "PRAGMA quick_check");
    const int rc = check.step();
    if (rc != SQLITE_ROW) {
        throw SqliteError(rc, connection.lastError());
    }
    if (check.columnText(0) != "ok") {
        throw SqliteError(SQLITE_CORRUPT, "quick check: " + std::string(check.columnText(0)));
    }
}

void useWriteAheadLog(SqliteConnection& connection, const std::filesystem::path& path) {
    SqliteStatement mode(connection, "PRAGMA journal_mode=WAL");
    if (mode.step() != SQLITE_ROW) {
        throw SqliteError(sqlite3_errcode(connection.handle()), connection.lastError());
    }
    if (mode.columnText(0) != "wal") {
        Log::warning("preference store " + path.string() +
                     " cannot keep a write-ahead log here; every write will wait for the disk");
    }
}

} // namespace

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path path,
                                             WalCheckpointer::Schedule checkpoints)
    : path_(std::move(path)), connection_(open(path_, values_)), upsert_(connection_, upsertSql),
      checkpointer_(path_, checkpoints) {}

SqliteConnection SqlitePreferenceStore::open(const std::filesystem::path& path, Values& values) {
    const auto folder = path.parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
    }
    if (error) {
        throw std::runtime_error("cannot create the preference store folder " + folder.string() +
                                 ": " + error.message());
    }
    std::string damage;
    try {
        return openSound(path, values);
    } catch (const SqliteError& e) {
        if (!isDamage(e.code())) {
            throw std::runtime_error("cannot open the preference store " + path.string() + ": " +
                                     e.what());
        }
        damage = e.what();
    }
    values.clear();
    const auto moved = quarantineStoreFile(path);
    Log::error("preference store " + path.string() + " is damaged (" + damage + "); moved it to " +
               moved.string() + " and starting on defaults");
    try {
        return openSound(path, values);
    } catch (const SqliteError& e) {
        throw std::runtime_error("cannot create the preference store " + path.string() + ": " +
                                 e.what());
    }
}

SqliteConnection SqlitePreferenceStore::openSound(const std::filesystem::path& path,
                                                  Values& values) {
    SqliteConnection connection(path);
    connection.setCheckpointOnClose(false);
    connection.setBusyTimeout(gameBusyTimeout);
    checkSound(connection);
    useWriteAheadLog(connection, path);
    connection.exec(schema);

    SqliteStatement rows(connection, "SELECT key, type, value FROM prefs");
    int rc = SQLITE_ROW;
    while ((rc = rows.step()) == SQLITE_ROW) {
        std::string key(rows.columnText(0));
        switch (rows.columnInt(1)) {
        case intType:
            values.insert_or_assign(std::move(key), rows.columnInt(2));
            break;
        case floatType:
            values.insert_or_assign(std::move(key), rows.columnIsNull(2)
                                                        ? std::numeric_limits<float>::quiet_NaN()
                                                        : static_cast<float>(rows.columnDouble(2)));
            break;
        default:
            break;
        }
    }
    if (rc != SQLITE_DONE) {
        throw SqliteError(rc, connection.lastError());
    }
    connection.setCheckpointOnClose(true);
    return connection;
}

int SqlitePreferenceStore::readInt(std::string_view key, int defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const int* value = std::get_if<int>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

float SqlitePreferenceStore::readFloat(std::string_view key, float defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    const float* value = std::get_if<float>(&it->second);
    return value != nullptr ? *value : defaultValue;
}

bool SqlitePreferenceStore::contains(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void SqlitePreferenceStore::writeInt(std::string_view key, int value) {
    write(key, value);
}

void SqlitePreferenceStore::writeFloat(std::string_view key, float value) {
    write(key, value);
}

void SqlitePreferenceStore::write(std::string_view key, Value value) {
    if (const auto it = values_.find(key); it != values_.end()) {
        it->second = value;
    } else {
        values_.emplace(std::string(key), value);
    }
    if (!save(key, value)) {
        unsaved_.emplace(key);
        return;
    }
    checkpointer_.noteWrite();
    if (!unsaved_.empty()) {
        retryUnsaved();
    }
}

bool SqlitePreferenceStore::save(std::string_view key, const Value& value) {
    upsert_.bind(1, key);
    if (const int* i = std::get_if<int>(&value)) {
        upsert_.bind(2, intType);
        upsert_.bind(3, *i);
    } else {
        const float f = std::get<float>(value);
        upsert_.bind(2, floatType);
        if (std::isnan(f)) {
            upsert_.bindNull(3);
        } else {
            upsert_.bind(3, static_cast<double>(f));
        }
    }
    const int rc = upsert_.step();
    if (rc == SQLITE_DONE) {
        upsert_.reset();
        return true;
    }
    if (!failureReported_) {
        failureReported_ = true;
        Log::error("cannot save progress to " + path_.string() + " (" + connection_.lastError() +
                   "); keeping it in memory and trying again with the next change");
    }
    upsert_.reset();
    return false;
}

void SqlitePreferenceStore::retryUnsaved() {
    for (auto it = unsaved_.begin(); it != unsaved_.end();) {
        if (!save(*it, values_.find(*it)->second)) {
            return;
        }
        checkpointer_.noteWrite();
        it = unsaved_.erase(it);
    }
    failureReported_ = false;
}

void SqlitePreferenceStore::capFileSizeForTesting(bool capped) {
    if (capped) {
        SqliteStatement limit(connection_, "PRAGMA max_page_count");
        limit.step();
        uncappedPageLimit_ = std::string(limit.columnText(0));
        // The limit never drops below the current size, so 1 means "no more pages".
        connection_.exec("PRAGMA max_page_count=1");
    } else if (!uncappedPageLimit_.empty()) {
        connection_.exec(("PRAGMA max_page_count=" + uncappedPageLimit_).c_str());
    }
}

} // namespace brawn
