#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/prefs/sqlite_connection.h"
#include "platform/prefs/sqlite_statement.h"
#include "platform/prefs/wal_checkpointer.h"

namespace brawn {

// Commits a preference store's writes to its file on a thread of its own, so that the game's
// thread never waits for the disk: the writes handed over are committed in order, in one
// transaction per batch; writes that fail are reported once and the last value of each key is
// kept and tried again until the file takes it; and the write-ahead log
// is copied back into the file now and then by a checkpointer of its own, whose passive
// checkpoints never hold a write up. The thread makes a last attempt and is joined when the object
// goes.
class StoreWriter {
public:
    using Value = std::variant<int, float>;
    struct Write {
        std::string key;
        Value value;
        // Numbers every write of the store in order; a later write of a key replaces it.
        std::uint64_t seq = 0;
    };
    struct Options {
        // A checkpoint follows this many writes, or this long after the first since the last.
        int checkpointEveryWrites = 1000;
        std::chrono::milliseconds checkpointInterval{1000};
        // How soon a file that could not be written is tried again.
        std::chrono::milliseconds retryInterval{1000};
        std::string vfs;
    };
    // What became of the writes since the last report.
    struct Report {
        std::vector<Write> saved;
        // Each write that failed, once.
        std::vector<Write> failed;
        // Why the last attempt failed; empty when it succeeded.
        std::string reason;
        // The file could not be used and was moved aside for an empty one (why, and where it
        // went): every value must be written again.
        std::optional<std::string> replacedBecause;
        std::filesystem::path movedTo;
    };

    // `connection` is the store already opened for writing; without one the writer opens the
    // file itself as soon as it can.
    StoreWriter(std::filesystem::path path, std::optional<SqliteConnection> connection,
                Options options);
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Hands a write over; never waits, not even for the writer's lock (a write it cannot hand
    // over now goes with the next push or report).
    void push(Write write);
    // Every write up to this number is in the file (or replaced there by a later one).
    std::uint64_t committed() const { return committed_.load(std::memory_order_acquire); }
    // Whether the last attempt to write failed.
    bool failing() const { return failing_.load(std::memory_order_acquire); }
    // What happened since the last report; empty while the writer holds its lock.
    Report takeReport();
    // Waits until every write handed over so far has been tried (with `again`, tried once more
    // after this call, even if it failed before), or until `deadline`. Returns whether all of
    // them are in the file.
    bool settle(std::chrono::steady_clock::time_point deadline, bool again);
    // Makes the last attempt and stops the thread; committed() is final after it.
    void finish();

private:
    using Clock = std::chrono::steady_clock;
    // Moves the writes of the game's thread to the writer's queue: only if the lock is free at
    // once, unless `wait`.
    void handOver(bool wait);
    void run(std::stop_token stop);
    void attempt();
    void commit();
    // The checkpointer of a connection just opened; none if it cannot open the file now.
    void startCheckpointer();
    Clock::time_point nextWake() const;

    std::filesystem::path path_;
    Options options_;
    // Owned by the thread.
    std::optional<SqliteConnection> connection_;
    std::optional<SqliteStatement> upsert_;
    // In order; after a failed attempt only the last write of each key is kept.
    std::vector<Write> pending_;
    std::vector<Write> batch_;
    std::uint64_t takenSeq_ = 0;
    std::uint64_t failedReportedSeq_ = 0;
    // Copies the log back into the file on a connection and thread of its own, so that neither
    // the game nor a write waits for the disk's syncs.
    std::optional<WalCheckpointer> checkpointer_;
    Clock::time_point retryAt_{};

    // Owned by the game's thread: writes not handed over yet.
    std::vector<Write> outbox_;

    // Shared with the game's thread, under the mutex.
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable_any progress_;
    std::vector<Write> incoming_;
    std::uint64_t pushedSeq_ = 0;
    std::uint64_t attemptedSeq_ = 0;
    // Attempts are numbered as they begin; the number of the last one that ended.
    std::atomic<std::uint64_t> attemptsBegun_{0};
    std::uint64_t attemptsEnded_ = 0;
    bool again_ = false;
    Report report_;
    std::atomic<std::uint64_t> committed_{0};
    std::atomic<bool> failing_{false};
    std::jthread thread_;
};

} // namespace brawn
