#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;

namespace brawn {

// One open connection to a database file, closed with the object. A connection belongs to one
// thread at a time (it is opened without SQLite's own locking).
class SqliteConnection {
public:
    // ReadOnlyUri takes a "file:" URI in place of the path.
    enum class Access { ReadWriteCreate, ReadWrite, ReadOnly, ReadOnlyUri };

    // Opens the file, by default creating it when missing; throws SqliteError when it cannot.
    // `vfs` names the SQLite file system layer to use (empty: the default one).
    explicit SqliteConnection(const std::filesystem::path& path,
                              Access access = Access::ReadWriteCreate, const std::string& vfs = {});

    // How long a call waits for another connection's lock before it gives up.
    void setBusyTimeout(std::chrono::milliseconds timeout);
    // Whether the last connection to close copies the log into the file and removes the side
    // files. Off while a file is being examined, so that a damaged one is kept as it was.
    void setCheckpointOnClose(bool checkpoint);
    // Runs statements that return nothing the caller needs; throws SqliteError on failure.
    void exec(const char* sql);
    // SQLite's description of the last failure on this connection.
    std::string lastError() const;
    sqlite3* handle() const { return db_.get(); }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
};

} // namespace brawn
