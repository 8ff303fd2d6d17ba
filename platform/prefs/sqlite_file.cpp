/*
 * Checks and prepares a SQLite file as it is opened. Failures are sorted into Damage, for a file
 * that is of no use, and SqliteError, whose code isPassingTrouble sorts further; openOrReplace
 * acts on that difference.
 */
#include "platform/prefs/sqlite_file.h"

#include <system_error>

#include <sqlite3.h>

#include "platform/prefs/sqlite_statement.h"

namespace brawn::sqlite_file {

bool isPassingTrouble(int sqliteCode) {
    // The low byte of an extended code is its primary code: SQLITE_READONLY_DIRECTORY is 1544, and
    // 1544 & 0xff is 8, SQLITE_READONLY.
    switch (sqliteCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

void checkSideFiles(const std::filesystem::path& path) {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path file(path.native() + suffix);
        std::error_code error;
        // Does not follow links, so a symbolic link counts as "not a file" too. A missing file
        // passes.
        const auto status = std::filesystem::symlink_status(file, error);
        if (!error && std::filesystem::exists(status) &&
            !std::filesystem::is_regular_file(status)) {
            throw Damage(file.filename().string() + " is not a file");
        }
    }
}

void checkSound(SqliteConnection& connection) {
    SqliteStatement check(connection, "PRAGMA quick_check");
    const int rc = check.step();
    if (rc != SQLITE_ROW) {
        throw SqliteError(rc, connection.lastError());
    }
    // A sound file gives the single row "ok"; otherwise the first row describes a problem.
    if (check.columnText(0) != "ok") {
        throw Damage("quick check: " + std::string(check.columnText(0)));
    }
}

bool useWriteAheadLog(SqliteConnection& connection) {
    bool logged = false;
    {
        SqliteStatement mode(connection, "PRAGMA journal_mode=WAL");
        if (const int rc = mode.step(); rc != SQLITE_ROW) {
            throw SqliteError(rc, connection.lastError());
        }
        logged = mode.columnText(0) == "wal";
    }
    connection.exec("PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0;");
    return logged;
}

} // namespace brawn::sqlite_file
