#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/prefs/sqlite_connection.h"

namespace brawn {

// Copies a database's write-ahead log back into the file on its own thread and connection, so
// that no write on the game's connection ever waits for a checkpoint. Checkpoints are passive:
// they never hold a writer up. The thread is stopped and joined with the object.
class WalCheckpointer {
public:
    struct Schedule {
        // A checkpoint starts at once after this many writes...
        int everyWrites = 1000;
        // ...and otherwise this long after the first write since the last one.
        std::chrono::milliseconds interval{1000};
    };

    // Opens its own connection to `path`, which must already be in WAL mode, through the SQLite
    // file system layer `vfs` (empty: the default one).
    WalCheckpointer(const std::filesystem::path& path, Schedule schedule,
                    const std::string& vfs = {});
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Called after each committed write; cheap, and never waits for a running checkpoint.
    void noteWrite();

private:
    void run(std::stop_token stop);
    void checkpoint();

    SqliteConnection connection_;
    Schedule schedule_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    int pendingWrites_ = 0;
    bool warned_ = false;
    std::jthread thread_;
};

} // namespace brawn
