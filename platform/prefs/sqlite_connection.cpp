/*
 * Wraps one SQLite connection in an owning object. The constructor opens it, the setters adjust
 * it, and exec runs SQL; a failed open or exec becomes an SqliteError with the result code and
 * SQLite's message.
 */
#include "platform/prefs/sqlite_connection.h"

#include <sqlite3.h>

#include "platform/prefs/sqlite_error.h"

namespace brawn {

void SqliteConnection::Closer::operator()(sqlite3* db) const {
    // The v2 close accepts a connection with unfinished statements and puts off the real close
    // until they are finalized.
    sqlite3_close_v2(db);
}

namespace {
int openFlags(SqliteConnection::Access access) {
    switch (access) {
    case SqliteConnection::Access::ReadWriteCreate:
        return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    case SqliteConnection::Access::ReadWrite:
        return SQLITE_OPEN_READWRITE;
    case SqliteConnection::Access::ReadOnly:
        return SQLITE_OPEN_READONLY;
    case SqliteConnection::Access::ReadOnlyUri:
        return SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    return SQLITE_OPEN_READONLY;
}
} // namespace

SqliteConnection::SqliteConnection(const std::filesystem::path& path, Access access,
                                   const std::string& vfs) {
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &db, openFlags(access) | SQLITE_OPEN_NOMUTEX,
                                   vfs.empty() ? nullptr : vfs.c_str());
    // SQLite usually hands back a handle even when opening fails, and it must still be closed.
    // Owning it before the throw sees to that, and the message is copied into the exception first.
    db_.reset(db);
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    }
}

void SqliteConnection::setBusyTimeout(std::chrono::milliseconds timeout) {
    sqlite3_busy_timeout(db_.get(), static_cast<int>(timeout.count()));
}

void SqliteConnection::setCheckpointOnClose(bool checkpoint) {
    // SQLite's switch is worded the other way round: 1 turns the checkpoint on close off.
    sqlite3_db_config(db_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, checkpoint ? 0 : 1, nullptr);
}

void SqliteConnection::exec(const char* sql) {
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, lastError());
    }
}

std::string SqliteConnection::lastError() const {
    return sqlite3_errmsg(db_.get());
}

} // namespace brawn
