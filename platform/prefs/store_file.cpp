#include "platform/prefs/store_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/prefs/sqlite_error.h"
#include "platform/prefs/sqlite_file.h"
#include "platform/prefs/sqlite_statement.h"
#include "platform/prefs/store_quarantine.h"

namespace brawn::store_file {

const char* const upsertSql =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
    " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";

namespace {

// Only another program holds the file's locks for long; opening may wait a little for it.
constexpr std::chrono::milliseconds openBusyTimeout{50};

// The value column has no declared type, so SQLite keeps each value exactly as bound (a REAL
// column would turn -0.0 into an integer 0). NaN is stored as NULL, which SQLite does anyway.
constexpr const char* schema = "CREATE TABLE IF NOT EXISTS prefs ("
                               " key TEXT PRIMARY KEY NOT NULL,"
                               " type INTEGER NOT NULL,"
                               " value"
                               ") WITHOUT ROWID;";

constexpr std::array<const char*, 3> columns{"key", "type", "value"};

using sqlite_file::checkSideFiles;
using sqlite_file::checkSound;
using sqlite_file::Damage;

int stepOrThrow(SqliteConnection& connection, SqliteStatement& statement) {
    const int rc = statement.step();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        throw SqliteError(rc, connection.lastError());
    }
    return rc;
}

// A file with no table at all is new; one with other tables, or with a "prefs" that is not
// this table, belongs to something else and is never written into.
void checkLayout(SqliteConnection& connection) {
    SqliteStatement kind(connection, "SELECT type FROM sqlite_schema WHERE name = 'prefs'"
                                     " COLLATE NOCASE AND type IN ('table', 'view')");
    if (stepOrThrow(connection, kind) == SQLITE_DONE) {
        SqliteStatement others(connection, "SELECT count(*) FROM sqlite_schema");
        stepOrThrow(connection, others);
        if (others.columnInt(0) != 0) {
            throw Damage("it holds no table of progress");
        }
        return;
    }
    if (kind.columnText(0) != "table") {
        throw Damage("prefs is a " + std::string(kind.columnText(0)) + ", not a table");
    }
    SqliteStatement info(connection, "PRAGMA table_info(prefs)");
    std::size_t count = 0;
    bool expected = true;
    while (stepOrThrow(connection, info) == SQLITE_ROW) {
        const bool primary = info.columnInt(5) != 0;
        expected = expected && count < columns.size() && info.columnText(1) == columns[count] &&
                   primary == (count == 0);
        ++count;
    }
    if (!expected || count != columns.size()) {
        throw Damage("its table of progress has another layout");
    }
}

void useWriteAheadLog(SqliteConnection& connection, const std::filesystem::path& path) {
    if (!sqlite_file::useWriteAheadLog(connection)) {
        Log::warning("preference store " + path.string() +
                     " cannot keep a write-ahead log here; every write will wait for the disk");
    }
}

std::optional<Value> decode(const SqliteStatement& row, std::string_view key, int type,
                            int column) {
    const int storage = row.columnType(column);
    const bool number = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
    if (type == intType && number) {
        const std::int64_t stored = row.columnInt64(column);
        const auto value = static_cast<int>(std::clamp<std::int64_t>(
            stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (value != stored) {
            Log::warning("stored \"" + std::string(key) + "\" is " + std::to_string(stored) +
                         ", beyond a 32-bit integer; reading it as " + std::to_string(value));
        }
        return value;
    }
    if (type == floatType && (number || storage == SQLITE_NULL)) {
        return storage == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                      : static_cast<float>(row.columnDouble(column));
    }
    return std::nullopt;
}

std::vector<Row> readRows(SqliteConnection& connection) {
    SqliteStatement rows(connection, "SELECT key, type, value FROM prefs");
    std::vector<Row> read;
    while (stepOrThrow(connection, rows) == SQLITE_ROW) {
        const std::string_view key = rows.columnText(0);
        if (auto value = decode(rows, key, rows.columnInt(1), 2)) {
            read.emplace_back(std::string(key), *value);
        }
    }
    return read;
}

// A URI that reads the main file as it is, ignoring its log and every lock.
std::string immutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) != 0 ||
            std::string_view("/-_.~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

// Whatever rows of a damaged file still read: columns found by name, or by place when the table
// has the three columns under other names. Reading stops at the first damaged page.
void salvageFrom(SqliteConnection& connection, std::vector<Row>& rows) {
    SqliteStatement all(connection, "SELECT * FROM prefs");
    std::array<int, 3> at{-1, -1, -1};
    for (int c = 0; c < all.columnCount(); ++c) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (sqlite3_stricmp(std::string(all.columnName(c)).c_str(), columns[i]) == 0) {
                at[i] = c;
            }
        }
    }
    if ((at[0] < 0 || at[1] < 0 || at[2] < 0) && all.columnCount() == 3) {
        at = {0, 1, 2};
    }
    if (at[0] < 0 || at[1] < 0 || at[2] < 0) {
        return;
    }
    while (all.step() == SQLITE_ROW) {
        if (all.columnType(at[0]) != SQLITE_TEXT || all.columnType(at[1]) != SQLITE_INTEGER) {
            continue;
        }
        const std::string_view key = all.columnText(at[0]);
        if (auto value = decode(all, key, all.columnInt(at[1]), at[2])) {
            rows.emplace_back(std::string(key), *value);
        }
    }
}

// Reads the file with its log first, and the main file alone when that gives nothing (a log
// that is damaged or not a file).
std::vector<Row> salvage(const std::filesystem::path& path, const std::string& vfs) {
    std::vector<Row> rows;
    try {
        checkSideFiles(path);
        SqliteConnection connection(path, SqliteConnection::Access::ReadOnly, vfs);
        salvageFrom(connection, rows);
    } catch (const std::exception&) {
        // Nothing more can be read this way.
    }
    if (rows.empty()) {
        try {
            SqliteConnection connection(immutableUri(path), SqliteConnection::Access::ReadOnlyUri,
                                        vfs);
            salvageFrom(connection, rows);
        } catch (const std::exception&) {
            // Nothing can be read at all.
        }
    }
    return rows;
}

Opened openSound(const std::filesystem::path& path, const std::string& vfs, bool withRows) {
    checkSideFiles(path);
    SqliteConnection connection(path, SqliteConnection::Access::ReadWriteCreate, vfs);
    // A damaged file is examined as it is: closing must not fold its log into it.
    connection.setCheckpointOnClose(false);
    connection.setBusyTimeout(openBusyTimeout);
    checkSound(connection);
    checkLayout(connection);
    useWriteAheadLog(connection, path);
    connection.exec(schema);
    std::vector<Row> rows = withRows ? readRows(connection) : std::vector<Row>{};
    connection.setCheckpointOnClose(true);
    return Opened{std::move(connection), std::move(rows), std::nullopt, {}};
}

// Moves a file of no use aside, with what rows of it still read, and starts a new one.
Opened replaceDamaged(const std::filesystem::path& path, const std::string& vfs, bool withRows,
                      std::string damage) {
    std::vector<Row> rows = withRows ? salvage(path, vfs) : std::vector<Row>{};
    const std::filesystem::path moved = quarantineStoreFile(path);
    Opened fresh = openSound(path, vfs, false);
    fresh.rows = std::move(rows);
    fresh.damage = std::move(damage);
    fresh.movedTo = moved;
    return fresh;
}

} // namespace

Opened openForWriting(const std::filesystem::path& path, const std::string& vfs, bool withRows) {
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path());
    }
    return sqlite_file::openOrReplace(
        [&] { return openSound(path, vfs, withRows); },
        [&](std::string damage) { return replaceDamaged(path, vfs, withRows, std::move(damage)); });
}

std::vector<Row> readWhatCan(const std::filesystem::path& path, const std::string& vfs) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {};
    }
    try {
        checkSideFiles(path);
        SqliteConnection connection(path, SqliteConnection::Access::ReadOnly, vfs);
        connection.setBusyTimeout(openBusyTimeout);
        checkSound(connection);
        checkLayout(connection);
        return readRows(connection);
    } catch (const std::exception&) {
        return salvage(path, vfs);
    }
}

} // namespace brawn::store_file
