#include "platform/services/analytics_queue.h"

#include <chrono>
#include <stdexcept>
#include <system_error>

#include <sqlite3.h>

#include "platform/prefs/sqlite_error.h"

namespace brawn {

namespace {
// The file may be shared with another connection of the game; a short wait beats a lost event.
constexpr std::chrono::milliseconds busyTimeout{50};

// AUTOINCREMENT keeps ids rising even when the table empties, so an upload that is answered
// late can never remove an event queued after it was sent.
constexpr const char* schema = "PRAGMA synchronous=NORMAL;"
                               "CREATE TABLE IF NOT EXISTS analytics_events ("
                               " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                               " status TEXT NOT NULL,"
                               " label TEXT NOT NULL,"
                               " timestamp TEXT NOT NULL);";
} // namespace

AnalyticsQueue::AnalyticsQueue(const std::filesystem::path& path, int capacity)
    : connection_(open(path)),
      insert_(connection_,
              "INSERT INTO analytics_events (status, label, timestamp) VALUES (?1, ?2, ?3)"),
      count_(connection_, "SELECT COUNT(*) FROM analytics_events"),
      trim_(connection_, "DELETE FROM analytics_events WHERE id IN"
                         " (SELECT id FROM analytics_events ORDER BY id LIMIT ?1)"),
      select_(connection_, "SELECT id, status, label, timestamp FROM analytics_events"
                           " ORDER BY id LIMIT ?1"),
      remove_(connection_, "DELETE FROM analytics_events WHERE id <= ?1"), capacity_(capacity),
      size_(countRows()) {
    if (capacity < 1) {
        throw std::invalid_argument("analytics queue capacity must be at least 1");
    }
}

SqliteConnection AnalyticsQueue::open(const std::filesystem::path& path) {
    std::error_code ignored;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    SqliteConnection connection(path);
    connection.setBusyTimeout(busyTimeout);
    SqliteStatement mode(connection, "PRAGMA journal_mode=WAL");
    if (mode.step() != SQLITE_ROW) {
        throw SqliteError(sqlite3_errcode(connection.handle()), connection.lastError());
    }
    connection.exec(schema);
    return connection;
}

int AnalyticsQueue::push(std::string_view status, std::string_view label,
                         std::string_view timestamp) {
    insert_.bind(1, status);
    insert_.bind(2, label);
    insert_.bind(3, timestamp);
    run(insert_);
    size_ = countRows();
    if (size_ <= capacity_) {
        return 0;
    }
    const int dropped = size_ - capacity_;
    trim_.bind(1, dropped);
    run(trim_);
    size_ = countRows();
    return dropped;
}

std::vector<AnalyticsQueue::Entry> AnalyticsQueue::oldest(int count) {
    std::vector<Entry> entries;
    select_.bind(1, count);
    int rc = select_.step();
    for (; rc == SQLITE_ROW; rc = select_.step()) {
        entries.push_back({select_.columnInt(0), std::string(select_.columnText(1)),
                           std::string(select_.columnText(2)), std::string(select_.columnText(3))});
    }
    if (rc != SQLITE_DONE) {
        const std::string message = connection_.lastError();
        select_.reset();
        throw SqliteError(rc, message);
    }
    select_.reset();
    return entries;
}

void AnalyticsQueue::removeThrough(int id) {
    remove_.bind(1, id);
    run(remove_);
    size_ = countRows();
}

int AnalyticsQueue::countRows() {
    const int rc = count_.step();
    if (rc != SQLITE_ROW) {
        const std::string message = connection_.lastError();
        count_.reset();
        throw SqliteError(rc, message);
    }
    const int rows = count_.columnInt(0);
    count_.reset();
    return rows;
}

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
