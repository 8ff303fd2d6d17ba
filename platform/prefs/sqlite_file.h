#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/prefs/sqlite_connection.h"
#include "platform/prefs/sqlite_error.h"

namespace brawn {

// What the game's own SQLite files (the preference store, the analytics queue) share when they
// open: a file that will never be of use as it is (damaged, not a database, a folder in its
// place) is told from one that cannot be written just now (a full or read-only disk, a lock),
// so that only the first is moved aside; and each keeps a write-ahead log whose checkpoints a
// WalCheckpointer runs.
namespace sqlite_file {

// A file that will never be of use as it is, as opposed to one that cannot be written now.
class Damage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether a failure may pass (a full or read-only disk, a lock) rather than show a file the
// game can never use.
bool isPassingTrouble(int sqliteCode);

// Throws Damage when the file at `path`, or its "-wal" or "-shm", is there but is not a file.
void checkSideFiles(const std::filesystem::path& path);

// Throws Damage when SQLite's quick check finds the open file damaged, SqliteError when the
// check cannot run.
void checkSound(SqliteConnection& connection);

// Keeps a write-ahead log, syncs at checkpoints only and leaves them to a WalCheckpointer.
// Returns false when the file cannot keep a log here (then every write waits for the disk).
// Throws SqliteError.
bool useWriteAheadLog(SqliteConnection& connection);

// Returns what `open()` opened. When it finds a file of no use (Damage, or an SqliteError
// other than passing trouble), returns `replace(why)` instead, which moves the file aside and
// opens a new one. Passing trouble reaches the caller as thrown.
template <typename Open, typename Replace>
std::invoke_result_t<Open> openOrReplace(Open open, Replace replace) {
    std::string damage;
    try {
        return open();
    } catch (const Damage& e) {
        damage = e.what();
    } catch (const SqliteError& e) {
        if (isPassingTrouble(e.code())) {
            throw;
        }
        damage = e.what();
    }
    return replace(damage);
}

} // namespace sqlite_file

} // namespace brawn
