/*
 * Stores events in an SQLite table through statements prepared once and reset after each use.
 * push() inserts and trims, oldest() reads a batch, and removeThrough() deletes what was
 * delivered. Ids rise in the order of insertion, so a single id marks the end of a batch. The
 * constructor goes through openUsable(), which falls back to a new file when open() finds the old
 * one damaged. The cached size is counted again after each insert or delete.
 */
#include "platform/services/analytics_queue.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include <sqlite3.h>

#include "platform/core/log.h"
#include "platform/prefs/sqlite_error.h"
#include "platform/prefs/sqlite_file.h"
#include "platform/prefs/store_quarantine.h"
#include "platform/services/analytics_event.h"

namespace brawn {

namespace {
// The file may be shared with another connection of the game; a short wait beats a lost event.
constexpr std::chrono::milliseconds busyTimeout{50};

// AUTOINCREMENT keeps ids rising even when the table empties, so an upload that is answered
// late can never remove an event queued after it was sent.
constexpr const char* schema = "CREATE TABLE IF NOT EXISTS analytics_events ("
                               " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                               " status TEXT NOT NULL,"
                               " label TEXT NOT NULL,"
                               " timestamp TEXT NOT NULL,"
                               " uid TEXT);";

// A file of a version before event ids: its events get theirs now.
void addEventIds(SqliteConnection& connection) {
    bool hasUid = false;
    {
        // Column 1 of table_info is the column's name. The block ends this statement before the
        // table is altered.
        SqliteStatement columns(connection, "PRAGMA table_info(analytics_events)");
        while (columns.step() == SQLITE_ROW) {
            hasUid = hasUid || columns.columnText(1) == "uid";
        }
    }
    if (!hasUid) {
        // Rows already there get NULL in the new column, which is what the next query looks for.
        connection.exec("ALTER TABLE analytics_events ADD COLUMN uid TEXT");
    }
    // The ids are collected first, so that no row is updated while a query is still walking the
    // same table.
    std::vector<int> missing;
    {
        SqliteStatement rows(connection, "SELECT id FROM analytics_events WHERE uid IS NULL");
        while (rows.step() == SQLITE_ROW) {
            missing.push_back(rows.columnInt(0));
        }
    }
    SqliteStatement set(connection, "UPDATE analytics_events SET uid = ?1 WHERE id = ?2");
    for (const int id : missing) {
        // Bound text is read at the step, so it must outlive it.
        const std::string uid = newEventId();
        set.bind(1, uid);
        set.bind(2, id);
        if (set.step() != SQLITE_DONE) {
            throw SqliteError(sqlite3_errcode(connection.handle()), connection.lastError());
        }
        // SQLite refuses new bindings on a statement that has been stepped and not reset.
        set.reset();
    }
}

} // namespace

// The connection comes first: opening it creates the table that the statements need in order to
// compile, and members are destroyed in reverse, so the statements go before it. A stored queue
// longer than the capacity is loaded as it is and trimmed by the next push().
AnalyticsQueue::AnalyticsQueue(const std::filesystem::path& path, int capacity,
                               WalCheckpointer::Schedule checkpoints)
    : connection_(openUsable(path)),
      insert_(connection_, "INSERT INTO analytics_events (status, label, timestamp, uid)"
                           " VALUES (?1, ?2, ?3, ?4)"),
      count_(connection_, "SELECT COUNT(*) FROM analytics_events"),
      trim_(connection_, "DELETE FROM analytics_events WHERE id IN"
                         " (SELECT id FROM analytics_events ORDER BY id LIMIT ?1)"),
      select_(connection_, "SELECT id, uid, status, label, timestamp FROM analytics_events"
                           " WHERE id > ?1 ORDER BY id LIMIT ?2"),
      remove_(connection_, "DELETE FROM analytics_events WHERE id <= ?1"), capacity_(capacity),
      size_(countRows()), checkpointer_(path, checkpoints) {
    // With a capacity of 0, push() would delete the event it had just inserted.
    if (capacity < 1) {
        throw std::invalid_argument("analytics queue capacity must be at least 1");
    }
}

SqliteConnection AnalyticsQueue::openUsable(const std::filesystem::path& path) {
    // A folder that cannot be made shows up as a failure to open the file in it.
    std::error_code ignored;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    return sqlite_file::openOrReplace(
        [&] { return open(path); },
        [&](const std::string& damage) {
            // The move comes before the second open(), which then finds no file at this path and
            // creates one.
            const auto moved = quarantineStoreFile(path);
            Log::error("analytics queue " + path.string() + " is damaged (" + damage +
                       "); moved it to " + moved.string() + " and starting an empty queue");
            return open(path);
        });
}

// Accepts a file in stages: soundness, table, event ids, columns, and only then the write-ahead
// log. A throw at any stage leaves the checkpoint on close switched off.
SqliteConnection AnalyticsQueue::open(const std::filesystem::path& path) {
    sqlite_file::checkSideFiles(path);
    SqliteConnection connection(path);
    connection.setBusyTimeout(busyTimeout);
    // A damaged file is kept exactly as it was for the move aside.
    connection.setCheckpointOnClose(false);
    sqlite_file::checkSound(connection);
    // An existing table is left as it is, whatever its columns; the query on its shape below
    // checks those.
    connection.exec(schema);
    addEventIds(connection);
    {
        // Every column the queue reads, so that a table of another shape counts as damage here.
        SqliteStatement shape(
            connection, "SELECT id, uid, status, label, timestamp FROM analytics_events LIMIT 1");
        // SQLITE_DONE just means an empty table. A missing column fails earlier, when SQLite
        // compiles the query.
        if (const int rc = shape.step(); rc != SQLITE_ROW && rc != SQLITE_DONE) {
            throw SqliteError(rc, connection.lastError());
        }
    }
    // Only a file found sound gets a log, so one moved aside goes without side files.
    sqlite_file::useWriteAheadLog(connection);
    connection.setCheckpointOnClose(true);
    return connection;
}

// The insert and the trim are separate statements: if the trim throws, the new event is already
// stored, and the next push() drops the surplus of both.
int AnalyticsQueue::push(std::string_view status, std::string_view label,
                         std::string_view timestamp) {
    const std::string uid = newEventId();
    insert_.bind(1, status);
    insert_.bind(2, label);
    insert_.bind(3, timestamp);
    insert_.bind(4, uid);
    run(insert_);
    size_ = countRows();
    int dropped = 0;
    if (size_ > capacity_) {
        // With a capacity of 100 and 100 rows, the insert makes 101, so the one row with the
        // lowest id goes.
        dropped = size_ - capacity_;
        trim_.bind(1, dropped);
        run(trim_);
        size_ = countRows();
    }
    checkpointer_.noteWrite();
    return dropped;
}

// Ids start at 1, so the default afterId of 0 begins at the oldest event. A caller can read on by
// passing the last id it got.
std::vector<AnalyticsQueue::Entry> AnalyticsQueue::oldest(int count, int afterId) {
    std::vector<Entry> entries;
    select_.bind(1, afterId);
    select_.bind(2, count);
    int rc = select_.step();
    for (; rc == SQLITE_ROW; rc = select_.step()) {
        // Copied into strings, since SQLite's column text lasts only until the next step or reset.
        entries.push_back({select_.columnInt(0), std::string(select_.columnText(1)),
                           std::string(select_.columnText(2)), std::string(select_.columnText(3)),
                           std::string(select_.columnText(4))});
    }
    if (rc != SQLITE_DONE) {
        // Read before the reset, as a later SQLite call may replace the message.
        const std::string message = connection_.lastError();
        select_.reset();
        throw SqliteError(rc, message);
    }
    select_.reset();
    return entries;
}

// Works by id rather than by count, so events trimmed during an upload do no harm: if 5 to 7 were
// sent and 5 has since been dropped, removing through 7 deletes 6 and 7 and leaves 8.
void AnalyticsQueue::removeThrough(int id) {
    remove_.bind(1, id);
    run(remove_);
    size_ = countRows();
    checkpointer_.noteWrite();
}

int AnalyticsQueue::countRows() {
    const int rc = count_.step();
    // COUNT(*) yields exactly one row, even for an empty table, so any other result is an error.
    if (rc != SQLITE_ROW) {
        const std::string message = connection_.lastError();
        count_.reset();
        throw SqliteError(rc, message);
    }
    const int rows = count_.columnInt(0);
    // Left on its row, the statement would keep a read transaction open.
    count_.reset();
    return rows;
}

// For statements that return no rows, where SQLITE_DONE is the only success. It resets on both
// paths, so the statement can be bound again after a failure.
void AnalyticsQueue::run(SqliteStatement& statement) {
    const int rc = statement.step();
    if (rc != SQLITE_DONE) {
        const std::string message = connection_.lastError();
        statement.reset();
        throw SqliteError(rc, message);
    }
    statement.reset();
}

} // namespace brawn
