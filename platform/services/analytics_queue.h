#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/sqlite_connection.h"
#include "platform/prefs/sqlite_statement.h"

namespace brawn {

// The analytics events waiting for upload, oldest first, in one table of a SQLite file, so that
// events sent while offline survive a restart. It holds at most `capacity` events: beyond that
// the oldest give way, so a player who is never online does not fill the disk.
class AnalyticsQueue {
public:
    struct Entry {
        int id;
        std::string status;
        std::string label;
        std::string timestamp;
    };

    // Opens or creates the file and its folder; throws SqliteError when it cannot.
    AnalyticsQueue(const std::filesystem::path& path, int capacity);

    // Returns how many of the oldest events were dropped to make room. Throws SqliteError.
    int push(std::string_view status, std::string_view label, std::string_view timestamp);
    // Up to `count` of the oldest events. Throws SqliteError.
    std::vector<Entry> oldest(int count);
    // After an upload was accepted: removes event `id` and every older one. Throws SqliteError.
    void removeThrough(int id);
    int size() const { return size_; }

private:
    static SqliteConnection open(const std::filesystem::path& path);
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
};

} // namespace brawn
