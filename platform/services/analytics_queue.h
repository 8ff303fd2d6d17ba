#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/sqlite_connection.h"
#include "platform/prefs/sqlite_statement.h"
#include "platform/prefs/wal_checkpointer.h"

namespace brawn {

// The analytics events waiting for upload, oldest first, in one table of a SQLite file, so that
// events sent while offline survive a restart. It holds at most `capacity` events: beyond that
// the oldest give way, so a player who is never online does not fill the disk. Each event gets
// an id of its own when it is queued, which travels with it, so a collector can drop an event
// it has already been given. A file the queue cannot use is moved aside and the queue starts
// empty; its checkpoints run on a thread of their own, so a push never waits for one.
class AnalyticsQueue {
public:
    struct Entry {
        int id;          // the queue's order
        std::string uid; // the event's own id, unique across devices
        std::string status;
        std::string label;
        std::string timestamp;
    };

    // Opens or creates the file and its folder; a damaged file (or a folder in place of the
    // file or of its log) is moved aside with one error line. Throws SqliteError when even a new file cannot be
    // made (a folder that cannot be written, a full disk).
    AnalyticsQueue(const std::filesystem::path& path, int capacity,
                   WalCheckpointer::Schedule checkpoints = {});

    // Returns how many of the oldest events were dropped to make room. Throws SqliteError.
    int push(std::string_view status, std::string_view label, std::string_view timestamp);
    // Up to `count` of the oldest events whose queue id is above `afterId`. Throws SqliteError.
    std::vector<Entry> oldest(int count, int afterId = 0);
    // After an upload was accepted: removes event `id` and every older one. Throws SqliteError.
    void removeThrough(int id);
    int size() const { return size_; }

private:
    static SqliteConnection open(const std::filesystem::path& path);
    static SqliteConnection openUsable(const std::filesystem::path& path);
    int countRows();
    void run(SqliteStatement& statement);

    SqliteConnection connection_;
    SqliteStatement insert_;
    SqliteStatement count_;
    SqliteStatement trim_;
    SqliteStatement select_;
    SqliteStatement remove_;
    int capacity_;
    int size_;
    WalCheckpointer checkpointer_;
};

} // namespace brawn
